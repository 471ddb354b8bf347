// facets.h - how a primitive hands its flat-shaded facets to the rasteriser cheaply.
//
// A primitive projects each corner of its solid once (zbProjectCorner: prjTransformPoint, then prjToRaster)
// and describes each facet by pointers to its corners. zbFacetMayShow tells from the corners alone whether
// the facet can write a pixel: not when a corner lies outside the unit cube (the clip test drops it whole),
// nor when all corners fall in one raster row or one column. Only then need the facet's shade be worked
// out and the facet be drawn with zbDrawFacet. Skipping the others changes nothing in the picture or the
// depth buffer; while a polygon observer watches, every facet goes through, so that it sees them all.
//
// zbDrawFacet inside a batch (batch.h) queues the facet for the thread that calls it, and may then run on
// a thread of the batch's; otherwise it draws at once through zbBeginPolygon, zbAddVertex (the NDC
// corners) and zbEndPolygon.
#pragma once

#include "zbuffer/polygon_scan.h"
#include "zbuffer/projection.h"

struct ZbCorner {
    double x, y, z;   // normalised device coordinates
    ZbRasterVertex r; // where prjToRaster puts it
    bool inside;      // every coordinate within [-1, 1]
};

inline void zbProjectCorner(double x, double y, double z, ZbCorner& c) {
    prjTransformPoint(x, y, z);
    c.x = x;
    c.y = y;
    c.z = z;
    prjToRaster(x, y, z, c.r.px, c.r.py, c.r.depth);
    c.inside = x >= -1.0 && x <= 1.0 && y >= -1.0 && y <= 1.0 && z >= -1.0 && z <= 1.0; // false for NaN
}

inline bool zbFacetMayShow(const ZbCorner* const* corners, int count) {
    if (zbPolygonObserved()) return true;
    const ZbRasterVertex first = corners[0]->r;
    bool inside = corners[0]->inside, rows = false, columns = false;
    for (int i = 1; i < count; ++i) {
        inside &= corners[i]->inside;
        rows |= corners[i]->r.py != first.py;
        columns |= corners[i]->r.px != first.px;
    }
    return inside && rows && columns;
}

void zbDrawFacet(long color, const ZbCorner* const* corners, int count); // count <= ZB_FACET_CORNERS
constexpr int ZB_FACET_CORNERS = 4;
