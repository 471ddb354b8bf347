// facets.h - how a primitive hands its flat-shaded facets to the rasteriser cheaply.
//
// A primitive projects each corner of its solid once into a corner set (zbProjectCorners: prjTransformPoint,
// then the raster column and row of prjToRaster) and names each facet by the indices of its corners.
// zbFacetMayShow tells from the corners alone whether the facet can write a pixel: not when a corner lies
// outside the unit cube (the clip test drops it whole), nor when all corners fall in one raster row or one
// column (zbCornersMayShow asks the same of a group of facets at once). Only then need the facet's shade be
// worked out and the facet be drawn with zbDrawFacet. Skipping
// the others changes nothing in the picture or the depth buffer; while a polygon observer watches, every
// facet goes through, so that it sees them all.
//
// zbDrawFacet inside a batch or a chunked drawing (batch.h) queues the facet for the thread that calls it,
// which may be a thread of the chunked drawing's; otherwise (and while an observer watches) it draws at
// once through zbBeginPolygon, zbAddVertex (the NDC corners) and zbEndPolygon.
#pragma once

#include <cstdint>

#include "zbuffer/rasterizer.h"

constexpr int ZB_MAX_CORNERS = 66;      // a circle's: two rims of 32 and two centres
constexpr int ZB_MAX_FACET_CORNERS = 4; // a facet's

// Projected corners, one column per corner.
struct ZbCornerSet {
    double x[ZB_MAX_CORNERS], y[ZB_MAX_CORNERS], z[ZB_MAX_CORNERS]; // normalised device coordinates
    std::int32_t px[ZB_MAX_CORNERS], py[ZB_MAX_CORNERS];            // raster column and row
    bool inside[ZB_MAX_CORNERS];                                    // every coordinate within [-1, 1]
};

// Projects the world points (wx[i], wy[i], wz[i]), i < count, into corners first .. first + count - 1.
void zbProjectCorners(ZbCornerSet& set, int first, int count, const double* wx, const double* wy,
                      const double* wz);

inline bool zbFacetMayShow(const ZbCornerSet& set, const int* corners, int count) {
    if (zbPolygonObserved()) return true;
    const int c0 = corners[0];
    bool inside = set.inside[c0], rows = false, columns = false;
    for (int i = 1; i < count; ++i) {
        const int c = corners[i];
        inside &= set.inside[c];
        rows |= set.py[c] != set.py[c0];
        columns |= set.px[c] != set.px[c0];
    }
    return inside && rows && columns;
}

// Whether a facet among corners first .. first + count - 1 can show: not when they all fall in one row or
// one column (a quick look for a whole solid, or one ring of facets, before the facets one by one).
inline bool zbCornersMayShow(const ZbCornerSet& set, int first, int count) {
    if (zbPolygonObserved()) return true;
    bool rows = false, columns = false;
    for (int c = first + 1; c < first + count; ++c) {
        rows |= set.py[c] != set.py[first];
        columns |= set.px[c] != set.px[first];
    }
    return rows && columns;
}

// Draws (or queues) the facet through the corners named, 1 .. ZB_MAX_FACET_CORNERS of them, in the colour
// color.
void zbDrawFacet(long color, const ZbCornerSet& set, const int* corners, int count);
