// model_drawing.cpp - the whole model drawn by the software renderer (see model_drawing.h).
#include "picture/model_drawing.h"

#include <cmath>
#include <cstddef>

#include "model/circ.h"
#include "model/prm.h"
#include "model/quad.h"
#include "picture/model_cells.h"
#include "zbuffer/batch.h"
#include "zbuffer/box_reach.h"
#include "zbuffer/face_view.h"
#include "zbuffer/polygon_observer.h"
#include "zbuffer/prm_facets.h"

namespace {

// The picture being drawn: its raster and faceting, its primitives in order and, in a coarse frame, what the
// rays draw (kept between pictures).
struct Drawing {
    ZbRaster* raster = nullptr;
    PrmFaceting faceting = nullptr;
    InView prims;
    RayPass rays;
    bool raysDrawn = false; // by the last picture
};

// Both overloads of drawModelZbuffer work through this one object, so two pictures must not be
// drawn at the same time.
Drawing drawing;

// Called by zbDrawChunked with a stretch of the drawing order, possibly on several threads at
// once, so it changes no field of the shared Drawing.
void drawPrimitives(void* user, std::size_t from, std::size_t to) {
    Drawing& d = *static_cast<Drawing*>(user);
    const bool looked = skipUnseenSolids && !zbPolygonObserved(); // an observer sees every facet
    d.prims.visit(from, to, [&d, looked](const Prm& p) {
        double lo[3], hi[3];
        // The comma fills the box before it is tested; without looked, lo and hi stay unset and
        // unread.
        if (looked && (prmFacetBox(p, lo, hi), !zbBoxMayShow(*d.raster, lo, hi))) return;
        d.faceting(*d.raster, p);
    });
}

} // namespace

bool skipUnseenSolids = true;

void prmFacetBox(const Prm& p, double lo[3], double hi[3]) {
    if (p.kind == PRM_CIRCLE) {
        const Circ& c = static_cast<const Circ&>(p);
        // A negative radius would otherwise swap lo and hi.
        const double reach = PRM_WIDEST_RIM * std::fabs(c.radius);
        lo[0] = c.cx - reach;
        hi[0] = c.cx + reach;
        lo[1] = c.cy - reach;
        hi[1] = c.cy + reach;
    } else {
        const Quad& q = static_cast<const Quad&>(p);
        lo[0] = hi[0] = q.vtx[0][0];
        lo[1] = hi[1] = q.vtx[0][1];
        for (int k = 1; k < 4; ++k)
            for (int axis = 0; axis < 2; ++axis) {
                const double v = q.vtx[k][axis];
                // Comparisons with NaN are false, so without the isnan test a NaN corner would be
                // passed over and the box would look finite.
                lo[axis] = v < lo[axis] || std::isnan(v) ? v : lo[axis]; // a NaN stays
                hi[axis] = v > hi[axis] || std::isnan(v) ? v : hi[axis];
            }
    }
    // A height of 5 gives z from 0 to 5, one of -3 gives -3 to 0.
    lo[2] = p.height > 0.0 ? 0.0 : p.height; // NaN: NaN
    hi[2] = p.height < 0.0 ? 0.0 : p.height;
}

bool drawModelZbuffer(ZbRaster& r, PrmFaceting faceting, const Prm* leftOut, bool backToFront, int threads) {
    RayPass* rays = zbCoarseFrame(r) ? &drawing.rays : nullptr;
    // Cleared first, so that a picture that fails below does not report the rays of the one
    // before.
    drawing.raysDrawn = false;
    if (!primitivesInView(r, leftOut, backToFront, drawing.prims, rays)) return false;
    drawing.raster = &r;
    drawing.faceting = faceting;
    // An empty list counts as drawn, since all cells in view may have gone to the rays; lost
    // facets do not stop the rays either.
    const bool drawn = drawing.prims.size() == 0 ||
                       zbDrawChunked(r, drawing.prims.size(), drawPrimitives, &drawing, threads);
    if (rays) drawCellRays(r, *rays, leftOut, threads);
    // A height range with zlo above zhi means that no cell was marked.
    drawing.raysDrawn = rays && rays->zlo <= rays->zhi;
    return drawn;
}

bool raysDrawnLast() {
    return drawing.raysDrawn;
}

bool drawModelZbuffer(const Prm* leftOut, bool backToFront, int threads) {
    return drawModelZbuffer(zbSnapshotRaster(), zbDrawPrmFacets, leftOut, backToFront, threads);
}
