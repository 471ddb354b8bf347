// box_reach.h - whether anything inside a box of the world can show in a raster: a quick look for a whole
// solid, before its corners are projected one by one.
//
// A pixel is written only where a polygon covers one of the raster's sample points, and a polygon whose
// corners all fall in one raster column, or all in one row, covers none (facets.h). Every point of a box in
// front of the eye projects between the bounds worked out here, so when those bounds fall in one column or
// one row (clamped to the raster, as the corners are), no facet of a solid inside the box can show, clipped
// to the view volume or not (a clipped facet lies within the facet). The bounds are wider than the box's
// projection by far more than the rounding of any corner's projection, so they hold for the corners as
// projected too. A box reaching the eye's plane or behind it, or one that is not a finite number, may show.
#pragma once

#include <cmath>

#include "zbuffer/projection.h"

// The relative share of a row's terms taken as room for the projection's rounding.
constexpr double ZB_BOX_ROUNDING = 1e-9;

// A row of the raster's matrix over the box with centre c and half sizes e: its value at the centre, and
// how far from that it can be anywhere in the box (rounding included).
inline void zbRowOverBox(const double* a, const double c[3], const double e[3], double& at, double& spread) {
    at = a[0] * c[0] + a[1] * c[1] + a[2] * c[2] + a[3];
    const double terms =
        std::fabs(a[0] * c[0]) + std::fabs(a[1] * c[1]) + std::fabs(a[2] * c[2]) + std::fabs(a[3]);
    spread =
        std::fabs(a[0]) * e[0] + std::fabs(a[1]) * e[1] + std::fabs(a[2]) * e[2] + ZB_BOX_ROUNDING * terms;
}

// The raster column (axis 0) or row (axis 1) of an NDC coordinate, whole pixels, as a corner gets it.
inline int zbPixelOf(const ZbRaster& r, int axis, double v) {
    const int last = axis == 0 ? prjLastColumn(r) : prjLastRow(r);
    const double scaled = axis == 0 ? prjColumnAt(v, last) : prjRowAt(v, last);
    return prjToPixel(scaled, last) >> r.subpixelBits;
}

// Whether a solid inside the box with corners lo and hi (lo[k] <= hi[k]) may write a pixel of the raster.
inline bool zbBoxMayShow(const ZbRaster& r, const double lo[3], const double hi[3]) {
    const double c[3] = {0.5 * (lo[0] + hi[0]), 0.5 * (lo[1] + hi[1]), 0.5 * (lo[2] + hi[2])};
    const double e[3] = {0.5 * (hi[0] - lo[0]), 0.5 * (hi[1] - lo[1]), 0.5 * (hi[2] - lo[2])};
    double w, dw;
    zbRowOverBox(r.matrix + 12, c, e, w, dw);
    const double nearest = w - dw, farthest = w + dw;
    if (!(nearest > 0.0 && farthest < HUGE_VAL)) return true; // NaN too
    const double nearScale = 1.0 / nearest, farScale = 1.0 / farthest;
    for (int axis = 0; axis < 2; ++axis) {
        double at, spread;
        zbRowOverBox(r.matrix + 4 * axis, c, e, at, spread);
        const double low = at - spread, high = at + spread;
        const double a = low * nearScale, b = low * farScale, p = high * nearScale, q = high * farScale;
        const double least = a < b ? a : b, most = p > q ? p : q;
        if (!(least <= most)) return true; // NaN
        if (zbPixelOf(r, axis, least) == zbPixelOf(r, axis, most)) return false;
    }
    return true;
}
