// cell_rays.h - the cells of a large model (model_cells.h) that cover a few pixels, fewer than their
// primitives, drawn in the frames drawn while a mouse button is held by one ray per pixel instead of their
// primitives' facets: such a frame then costs per pixel, not per primitive.
//
// A ray runs from the near plane through the pixel's sample point (where the scan samples it, face_view.h)
// and meets the first solid in its way, a cylinder or a prism over a convex base, as the facets would show
// it: top, bottom or side, lit with that face's normal (a circle's side with the normal of the point met,
// as the still frame blends its rim's normals). So the picture keeps the primitives' own pattern as the
// pixels sample it, lanes and bands included, and a height takes effect at once (rays read the heights
// as they stand).
//
// The rays find their primitives through bins: a grid over the plane, about two primitives to a bin, each
// bin listing (by place in the model's order) the primitives whose base's box reaches into it. A cell whose
// primitives are not all circles and convex quadrilaterals, each within a few bins, is never drawn this way.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "picture/cell_places.h"
#include "picture/prm_order.h"
#include "zbuffer/raster.h"

class Prm;

struct RayBins {
    int columns = 0, rows = 0;
    double x0 = 0, y0 = 0, size = 1; // the grid's corner and its bins' side
    std::vector<std::uint32_t>
        starts; // bin b's primitives are entries[starts[b]] .. entries[starts[b + 1] - 1]
    std::vector<std::uint32_t> entries; // places in the model's order
};

// The bins of the primitives in `order` whose cell (cellOf, by place in order) is below `cells`, for the
// cells that rays may draw (castable, by cell, set to 1; 0 for the others); the bases' centres lie in the
// rectangle from (x0, y0) of width x height, and their heights are finite (they are not read: the bins may
// be made on another thread while the heights change). Reads only the primitives' kinds and bases. Throws
// std::bad_alloc when there is no memory for them; false, with the bins unfinished, when stop (if given)
// turned true meanwhile.
bool makeRayBins(const PrmOrder& order, const CellPlaces& cellOf, std::size_t cells, double x0, double y0,
                 double width, double height, RayBins& bins, std::vector<char>& castable,
                 const std::atomic<bool>* stop = nullptr);

// What the rays of one picture draw: the pixels they are cast through (mask, (width) x (height) of the
// raster, 1 where a ray is cast) and the heights the solids met lie between.
struct RayPass {
    std::vector<std::uint8_t> mask;
    double zlo = 0, zhi = 0;
};

// Marks the raster's pixels of the NDC rectangle [xlo, xhi] x [ylo, yhi] in the pass's mask.
void markRays(const ZbRaster& r, RayPass& pass, double xlo, double xhi, double ylo, double yhi);
// Casts a ray through every pixel the pass marks, against the primitives of the bins but leftOut; a pixel
// takes what a ray meets where that is nearer than its depth. On up to threads threads (bands of rows in
// turn), fewer where a thread cannot be had.
void castRays(ZbRaster& r, const RayPass& pass, const RayBins& bins, const PrmOrder& order,
              const Prm* leftOut, int threads);
