// raster.cpp - the snapshot's raster, and what a raster releases (see raster.h).
#include "zbuffer/raster.h"

#include <cstdlib>

ZbRaster zbSnapshotRasterValue;

ZbRaster::~ZbRaster() {
    std::free(depth);
    std::free(vertices);
    std::free(edges);
    std::free(crossings);
    std::free(rasterVertices);
}
