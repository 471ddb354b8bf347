// raster_rules.h - the rules every polygon follows on its way onto the raster, each in one place: the clip
// test, the mapping of a point inside the view volume, a polygon's bounds, and whether it may cover a pixel.
// Each is a small inline function; where the processor has SSE2, the two-lane form stands beside the plain
// one with the same operations on each lane, so both give the same answers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "zbuffer/projection.h"
#include "zbuffer/raster_types.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// ---- The clip test -------------------------------------------------------------------------------------
// Whether a coordinate lies within [-1, 1]: |v| <= 1, which no NaN passes (-0 does).
inline bool zbInUnitRange(double v) {
    return std::fabs(v) <= 1.0;
}
inline bool zbInUnitCube(double x, double y, double z) {
    // all three tests are taken, without a branch between them
    return (int{zbInUnitRange(x)} & int{zbInUnitRange(y)} & int{zbInUnitRange(z)}) != 0;
}
#if defined(__SSE2__)
// Per lane, all ones where |v| <= 1.
inline __m128d zbInUnitRange(__m128d v) {
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    return _mm_cmple_pd(_mm_and_pd(v, magnitude), _mm_set1_pd(1.0));
}
#endif
// Whether every coordinate of the n vertices (x y z each) lies within [-1, 1]. A vertex's x and y are read
// in one piece, as zbAddVertex writes them, so that the read is served from the write still under way.
inline bool zbAllInUnitCube(const double* v, int n) {
    bool inside = true;
#if defined(__SSE2__)
    __m128d within = _mm_castsi128_pd(_mm_set1_epi64x(-1));
    for (int i = 0; i < n; ++i, v += 3) {
        within = _mm_and_pd(within, zbInUnitRange(_mm_loadu_pd(v)));
        inside &= zbInUnitRange(v[2]);
    }
    inside &= _mm_movemask_pd(within) == 3;
#else
    for (int i = 0; i < n; ++i, v += 3)
        inside &= zbInUnitCube(v[0], v[1], v[2]);
#endif
    return inside;
}

// ---- The mapping of a point in the unit cube -----------------------------------------------------------
// prjToRaster's column, row and depth for a point whose coordinates all lie within [-1, 1]: they scale to
// values within the raster, so the clamps and guards change nothing and are left out.
inline ZbRasterVertex zbMapInside(double x, double y, double z, double lastColumn, double lastRow) {
    return {static_cast<std::int32_t>(prjColumnAt(x, lastColumn)),
            static_cast<std::int32_t>(prjRowAt(y, lastRow)),
            static_cast<std::uint32_t>(static_cast<std::int64_t>(prjDepthAt(z)))};
}

// ---- Bounds, and whether a polygon may cover a pixel ---------------------------------------------------
// The rows and columns a polygon's vertices reach, in whole pixels (the vertices have `bits` subpixel bits).
struct ZbRasterBounds {
    int lo, hi, left, right;
};
inline ZbRasterBounds zbBoundsOf(const ZbRasterVertex* v, int n, int bits) {
    int lo = v[0].py, hi = lo, left = v[0].px, right = left;
    for (int i = 1; i < n; ++i) { // without branches: which way they go depends on the data
        lo = std::min(lo, v[i].py);
        hi = std::max(hi, v[i].py);
        left = std::min(left, v[i].px);
        right = std::max(right, v[i].px);
    }
    return {lo >> bits, hi >> bits, left >> bits, right >> bits};
}
// A polygon whose vertices lie in one row (every edge horizontal) or in one column (every crossing of a row
// has the same column, so no pair spans a pixel) writes no pixel.
inline bool zbMayCover(const ZbRasterBounds& b) {
    return b.lo != b.hi && b.left != b.right;
}
