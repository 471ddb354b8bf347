// model_drawing.cpp - the whole model drawn by the software renderer (see model_drawing.h).
#include "picture/model_drawing.h"

#include <cstddef>
#include <vector>

#include "model/prm.h"
#include "picture/model_cells.h"
#include "zbuffer/batch.h"
#include "zbuffer/prm_facets.h"

namespace {

// The picture being drawn: its raster and faceting, and its primitives in order (kept between pictures).
struct Drawing {
    ZbRaster* raster = nullptr;
    PrmFaceting faceting = nullptr;
    std::vector<Prm*> prims;
};

Drawing drawing;

void drawPrimitives(void* user, std::size_t from, std::size_t to) {
    Drawing& d = *static_cast<Drawing*>(user);
    for (std::size_t i = from; i < to; ++i)
        d.faceting(*d.raster, *d.prims[i]);
}

} // namespace

bool drawModelZbuffer(ZbRaster& r, PrmFaceting faceting, const Prm* leftOut, bool backToFront, int threads) {
    if (!primitivesInView(r, leftOut, backToFront, drawing.prims)) return false;
    drawing.raster = &r;
    drawing.faceting = faceting;
    return drawing.prims.empty() || zbDrawChunked(r, drawing.prims.size(), drawPrimitives, &drawing, threads);
}

bool drawModelZbuffer(const Prm* leftOut, bool backToFront, int threads) {
    return drawModelZbuffer(zbSnapshotRaster(), zbDrawPrmFacets, leftOut, backToFront, threads);
}
