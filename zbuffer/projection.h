// projection.h - the snapshot renderer's own projection pipeline: world -> NDC -> raster pixel and depth.
//
// A raster's 4x4 matrix (raster.h), in double precision, takes a world point to normalised device
// coordinates (the cube [-1, 1]^3, near plane at z = -1, far plane at z = +1). Every builder multiplies a new
// matrix onto the left of prjMatrix, so a sequence of builder calls applies to a point in the order of the
// calls: prjLoadIdentity; prjLookAt; prjPerspective (perspective cameras only); prjParallel yields
// Parallel * Perspective * View.
//
// Raster coordinates: column 0 .. width - 1 from the left, row 0 .. height - 1 from the bottom (no flip). A
// vertex's column and row are whole pixels, or, while the raster's subpixel bits are above 0, fixed-point
// numbers in 1 / 2^bits of a pixel (column c is then c * 2^bits to (c + 1) * 2^bits - 1).
// Depth is an unsigned 32-bit integer, larger is nearer: the near plane maps to 2 * 2147483647, the far
// plane to 0. All conversions to integers truncate toward zero.
//
// Every operation takes the raster it works on; the forms without one work on the snapshot's raster, whose
// matrix and size are the module-level prjMatrix, prjWidth and prjHeight.
//
// Threads. A raster is unguarded: only its owner's thread sets it, between drawings. While a drawing runs,
// the threads that project its polygons (the owner's, and the helper thread in a chunked drawing) only read
// it; the helper's jobs are handed over under a mutex, which orders those reads after the writes.
#pragma once

#include <cstdint>

#include "zbuffer/raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// ---- Module state: the snapshot's raster's ---------------------------------------------------------------
extern double (&prjMatrix)[16]; // row by row: element (r, c) at 4 * r + c; identity at start
extern int& prjWidth;           // raster width in pixels; 100 at start
extern int& prjHeight;          // raster height in pixels; 100 at start
extern int& prjSubpixelBits;    // fraction bits of a vertex's column and row; 0 (whole pixels) at start

// ---- Building the matrix -------------------------------------------------------------------------------
void prjLoadIdentity(ZbRaster& r);                               // matrix <- identity
void prjConcat(ZbRaster& r, const double b[16]);                 // matrix <- b * matrix (b row by row)
void prjTranslate(ZbRaster& r, double tx, double ty, double tz); // moves points by (tx, ty, tz)
void prjScale(ZbRaster& r, double sx, double sy, double sz);     // scales points by diag(sx, sy, sz)
void prjBasis(ZbRaster& r, double ux, double uy, double uz, double vx, double vy, double vz, double nx,
              double ny, double nz); // rows u, v, n: a change of basis
void prjLookAt(ZbRaster& r, double ex, double ey, double ez, double cx, double cy, double cz, double upx,
               double upy, double upz); // world -> eye space of a camera at e, facing c
void prjPerspective(ZbRaster& r, double d, double n, double f); // eye -> the box the parallel step expects
void prjParallel(ZbRaster& r, double l, double rt, double b, double t, double n,
                 double f); // box [l,rt] x [b,t] x [-f,-n] -> unit cube
// The same on the snapshot's raster.
void prjLoadIdentity();
void prjConcat(const double b[16]);
void prjTranslate(double tx, double ty, double tz);
void prjScale(double sx, double sy, double sz);
void prjBasis(double ux, double uy, double uz, double vx, double vy, double vz, double nx, double ny,
              double nz);
void prjLookAt(double ex, double ey, double ez, double cx, double cy, double cz, double upx, double upy,
               double upz);
void prjPerspective(double d, double n, double f);
void prjParallel(double l, double r, double b, double t, double n, double f);

// ---- Using it ------------------------------------------------------------------------------------------
// Replaces the point by matrix * (x, y, z, 1), divided by w. No test is made on w: w = 0 gives infinite
// (or NaN) coordinates, which the rasteriser's clip test rejects.
inline void prjTransformPoint(const ZbRaster& r, double& x, double& y, double& z);
// Maps an NDC point to a raster column and row (clamped to the raster) and a depth (not clamped; a depth
// whose 64-bit conversion would be undefined, such as one from a NaN z, comes out as 0).
inline void prjToRaster(const ZbRaster& r, double x, double y, double z, int& px, int& py,
                        std::uint32_t& depth);
// The same on the snapshot's raster.
inline void prjTransformPoint(double& x, double& y, double& z);
inline void prjToRaster(double x, double y, double z, int& px, int& py, std::uint32_t& depth);

// ---- Inline bodies: both run once per facet vertex ------------------------------------------------------
//
// Raster mapping. An NDC x in [-1, 1] becomes px = truncate(((x + 1) * (W - 1)) * 0.5), so -1 lands on column
// 0 and +1 on column W - 1 (the last column is reached only by x = 1 exactly); rows likewise with
// py = truncate(0.5 * ((y + 1) * (H - 1))). The results are clamped to the raster. With subpixel bits b,
// W - 1 and H - 1 are (W - 1) * 2^b and (H - 1) * 2^b. Depth is
// truncate((1 - z) * PRJ_DEPTH_SCALE) taken through a 64-bit integer and kept to its low 32 bits: z = -1
// (near) gives 4294967294, z = 0 gives 2147483647, z = +1 (far) gives 0.
inline void prjTransformPoint(const ZbRaster& r, double& x, double& y, double& z) {
    const double* m = r.matrix;
    const double w = m[12] * x + m[13] * y + m[14] * z + m[15];
    const double nx = (m[0] * x + m[1] * y + m[2] * z + m[3]) / w;
    const double ny = (m[4] * x + m[5] * y + m[6] * z + m[7]) / w;
    const double nz = (m[8] * x + m[9] * y + m[10] * z + m[11]) / w;
    x = nx;
    y = ny;
    z = nz;
}

// Raster column or row in [0, last] of a scaled coordinate: truncation toward zero, then the clamp. Written
// so that a NaN or a value beyond the int range never reaches the integer conversion.
inline int prjToPixel(double v, int last) {
    // negative, -0 or NaN: truncates or clamps to 0; no raster beyond column 0: 0
    return v > 0.0 && last > 0 ? static_cast<int>(v < last ? v : static_cast<double>(last)) : 0;
}

// Low 32 bits of the 64-bit truncation of v; 0 where that conversion is undefined (NaN, out of range).
inline std::uint32_t prjToDepth(double v) {
    if (!(v > -9.2e18 && v < 9.2e18)) return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(v));
}

// The scales of the mapping: the last column and row (in fractions of a pixel with subpixel bits), and the
// depth per unit of NDC z.
constexpr double PRJ_DEPTH_SCALE = 2147483647.0;
constexpr double PRJ_DEPTH_NEAR = 2.0 * PRJ_DEPTH_SCALE; // 4294967294: the depth of z = -1, the near plane
inline int prjLastColumn(const ZbRaster& r) {
    return (r.width - 1) << r.subpixelBits;
}
inline int prjLastRow(const ZbRaster& r) {
    return (r.height - 1) << r.subpixelBits;
}
// The mapped values before the truncation and the clamp.
inline double prjColumnAt(double x, double last) {
    return ((x + 1.0) * last) * 0.5;
}
inline double prjRowAt(double y, double last) {
    return 0.5 * ((y + 1.0) * last);
}
inline double prjDepthAt(double z) {
    return (1.0 - z) * PRJ_DEPTH_SCALE;
}

// The three parts of prjToRaster, for callers that need only some of them.
inline int prjColumn(const ZbRaster& r, double x) {
    const int last = prjLastColumn(r);
    return prjToPixel(prjColumnAt(x, last), last);
}
inline int prjRow(const ZbRaster& r, double y) {
    const int last = prjLastRow(r);
    return prjToPixel(prjRowAt(y, last), last);
}
inline std::uint32_t prjDepth(double z) {
    return prjToDepth(prjDepthAt(z));
}

#if defined(__SSE2__)
// The same for two points at once: the same operations on each lane, in the same order. The clamp is a
// minimum with the last column and a mask of the positive values (which leaves NaN out).
inline __m128d prjColumnsAt(__m128d x, __m128d last) {
    return _mm_mul_pd(_mm_mul_pd(_mm_add_pd(x, _mm_set1_pd(1.0)), last), _mm_set1_pd(0.5));
}
inline __m128d prjRowsAt(__m128d y, __m128d last) {
    return _mm_mul_pd(_mm_set1_pd(0.5), _mm_mul_pd(_mm_add_pd(y, _mm_set1_pd(1.0)), last));
}
inline __m128i prjToPixels(__m128d v, __m128d last) { // two int32 in the low half
    return _mm_cvttpd_epi32(_mm_and_pd(_mm_cmpgt_pd(v, _mm_setzero_pd()), _mm_min_pd(v, last)));
}
#endif

inline void prjToRaster(const ZbRaster& r, double x, double y, double z, int& px, int& py,
                        std::uint32_t& depth) {
    px = prjColumn(r, x);
    py = prjRow(r, y);
    depth = prjDepth(z);
}
inline void prjTransformPoint(double& x, double& y, double& z) {
    prjTransformPoint(zbSnapshotRaster(), x, y, z);
}
inline void prjToRaster(double x, double y, double z, int& px, int& py, std::uint32_t& depth) {
    prjToRaster(zbSnapshotRaster(), x, y, z, px, py, depth);
}
inline int prjColumn(double x) {
    return prjColumn(zbSnapshotRaster(), x);
}
inline int prjRow(double y) {
    return prjRow(zbSnapshotRaster(), y);
}
