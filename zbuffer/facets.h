// facets.h - how a primitive hands its flat-shaded facets to the rasteriser cheaply.
//
// A primitive projects each corner of its solid once into a corner set (zbProjectCorners: prjTransformPoint,
// then the raster column and row of prjToRaster, with the matrix and size of the raster it draws into) and names each facet by the indices of its corners.
// zbFacetMayShow tells from the corners alone whether the facet can write a pixel: not when a corner lies
// outside the unit cube (unless faces are clipped; otherwise the clip test drops it whole), nor when all
// corners fall in one raster row or one column (zbCornersMayShow asks the same of a group of facets at
// once). Only then need the facet's shade be worked out and the facet be drawn with zbDrawFacet. Skipping
// the others changes nothing in the picture or the depth buffer; while a polygon observer watches, every
// facet goes through, so that it sees them all.
//
// zbDrawFacet inside a batch or a chunked drawing (batch.h) queues the facet for the thread that calls it,
// which may be a thread of the chunked drawing's; otherwise (and while an observer watches) it draws at
// once through zbBeginPolygon, zbAddVertex (the NDC corners) and zbEndPolygon. A facet with a corner outside
// the unit cube is dropped whole, or, where the faces' rules clip (face_view.h), clipped to the cube first:
// the corner set keeps each corner's w, with which its clip coordinates are the NDC ones times w.
#pragma once

#include <cstdint>

#include "zbuffer/face_view.h"
#include "zbuffer/polygon_observer.h"
#include "zbuffer/projection.h"

constexpr int ZB_MAX_CORNERS = 66;       // a circle's: two rims of 32 and two centres
constexpr int ZB_MAX_FACET_CORNERS = 32; // a facet's: a circle's disc drawn whole

// Projected corners, one column per corner.
struct ZbCornerSet {
    double x[ZB_MAX_CORNERS], y[ZB_MAX_CORNERS], z[ZB_MAX_CORNERS]; // normalised device coordinates
    double w[ZB_MAX_CORNERS];                                       // the divisor of the projection
    std::int32_t px[ZB_MAX_CORNERS], py[ZB_MAX_CORNERS];            // raster column and row (projection.h)
    bool inside[ZB_MAX_CORNERS];                                    // every coordinate within [-1, 1]
};

// Projects the world points (wx[i], wy[i], wz[i]), i < count, into corners first .. first + count - 1.
void zbProjectCorners(const ZbRaster& r, ZbCornerSet& set, int first, int count, const double* wx,
                      const double* wy, const double* wz);

inline bool zbFacetMayShow(const ZbRaster& r, const ZbCornerSet& set, const int* corners, int count) {
    if (zbPolygonObserved()) return true;
    const int c0 = corners[0], bits = r.subpixelBits;
    const int row = set.py[c0] >> bits, column = set.px[c0] >> bits;
    bool inside = set.inside[c0], rows = false, columns = false;
    for (int i = 1; i < count; ++i) {
        const int c = corners[i];
        inside &= set.inside[c];
        rows |= (set.py[c] >> bits) != row;
        columns |= (set.px[c] >> bits) != column;
    }
    return inside ? rows && columns : zbClipsFaces(r); // reaching outside: what is left of it may show
}

// Whether a facet among corners first .. first + count - 1 can show: not when they all fall in one row or
// one column (a quick look for a whole solid, or one ring of facets, before the facets one by one). Where
// faces are clipped, a corner outside the unit cube says nothing of where the rest of its facet falls.
inline bool zbCornersMayShow(const ZbRaster& r, const ZbCornerSet& set, int first, int count) {
    if (zbPolygonObserved()) return true;
    if (zbClipsFaces(r))
        for (int c = first; c < first + count; ++c)
            if (!set.inside[c]) return true;
    const int bits = r.subpixelBits, row = set.py[first] >> bits, column = set.px[first] >> bits;
    bool rows = false, columns = false;
    for (int c = first + 1; c < first + count; ++c) {
        rows |= (set.py[c] >> bits) != row;
        columns |= (set.px[c] >> bits) != column;
    }
    return rows && columns;
}

// Draws (or queues) the facet through the corners named, 1 .. ZB_MAX_FACET_CORNERS of them, in the colour
// color, into the raster.
void zbDrawFacet(ZbRaster& r, long color, const ZbCornerSet& set, const int* corners, int count);
