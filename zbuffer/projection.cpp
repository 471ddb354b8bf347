// projection.cpp - the projection pipeline's matrix builders (see projection.h; the point mappings are
// inline there).
#include "zbuffer/projection.h"

#include <cmath>
#include <cstring>

// Builds a raster's 4x4 matrix in place, one camera step at a time, each step multiplying onto the
// left of what is already there. A chain therefore starts from the identity, and its calls apply
// to a point in the order they are made. Translation, scale, basis and perspective each pass one
// matrix to prjConcat, while the look-at and parallel steps are composed from those. The
// references below alias the snapshot raster's own fields, so a write through either name is seen
// through both.
double (&prjMatrix)[16] = zbSnapshotRasterValue.matrix;
int& prjWidth = zbSnapshotRasterValue.width;
int& prjHeight = zbSnapshotRasterValue.height;
int& prjSubpixelBits = zbSnapshotRasterValue.subpixelBits;

void prjLoadIdentity(ZbRaster& r) {
    static const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(r.matrix, identity, sizeof r.matrix);
}

void prjConcat(ZbRaster& r, const double b[16]) {
    const double* m = r.matrix;
    double product[16];
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c) {
            product[4 * row + c] = b[4 * row + 0] * m[0 + c] + b[4 * row + 1] * m[4 + c] +
                                   b[4 * row + 2] * m[8 + c] + b[4 * row + 3] * m[12 + c];
        }
    }
    // Copied only once complete: m points into r.matrix, so storing elements as they are computed
    // would corrupt later sums. It also lets b be the raster's own matrix.
    std::memcpy(r.matrix, product, sizeof r.matrix);
}

void prjTranslate(ZbRaster& r, double tx, double ty, double tz) {
    const double m[16] = {1, 0, 0, tx, 0, 1, 0, ty, 0, 0, 1, tz, 0, 0, 0, 1};
    prjConcat(r, m);
}

void prjScale(ZbRaster& r, double sx, double sy, double sz) {
    const double m[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1};
    prjConcat(r, m);
}

void prjBasis(ZbRaster& r, double ux, double uy, double uz, double vx, double vy, double vz, double nx,
              double ny, double nz) {
    const double m[16] = {ux, uy, uz, 0, vx, vy, vz, 0, nx, ny, nz, 0, 0, 0, 0, 1};
    prjConcat(r, m);
}

void prjLookAt(ZbRaster& r, double ex, double ey, double ez, double cx, double cy, double cz, double upx,
               double upy, double upz) {
    // forward axis f, unit unless the eye sits on the centre
    double fx = cx - ex, fy = cy - ey, fz = cz - ez;
    const double flen = std::sqrt(fx * fx + fy * fy + fz * fz);
    // With the eye on the centre all three axes stay zero, and every point collapses to the origin
    // instead of becoming NaN.
    if (flen != 0.0) {
        fx /= flen;
        fy /= flen;
        fz /= flen;
    }
    // backward axis n, side axis s = up x n (unit unless up is parallel to n), up axis v = n x s
    const double nx = -fx, ny = -fy, nz = -fz;
    double sx = upy * nz - upz * ny, sy = upz * nx - upx * nz, sz = upx * ny - upy * nx;
    const double slen = std::sqrt(sx * sx + sy * sy + sz * sz);
    if (slen != 0.0) {
        sx /= slen;
        sy /= slen;
        sz /= slen;
    }
    // Needs no normalising, since n and s are perpendicular units; if s is zero, so is v.
    const double vx = ny * sz - nz * sy, vy = nz * sx - nx * sz, vz = nx * sy - ny * sx;
    // The eye must reach the origin before the basis turns points about it.
    prjTranslate(r, -ex, -ey, -ez);
    prjBasis(r, sx, sy, sz, vx, vy, vz, nx, ny, nz);
}

// Sets w to -z, so the later divide scales x and y by d / -z. Depths -n and -f keep their values:
// with n = 1, f = 3, z = -3 gives (4 * -3 + 3) / 3 = -3.
void prjPerspective(ZbRaster& r, double d, double n, double f) {
    const double m[16] = {d, 0, 0, 0, 0, d, 0, 0, 0, 0, n + f, n * f, 0, 0, -1, 0};
    prjConcat(r, m);
}

void prjParallel(ZbRaster& r, double l, double rt, double b, double t, double n, double f) {
    prjTranslate(r, -0.5 * (l + rt), -0.5 * (b + t), 0.5 * (n + f));
    // An empty range keeps scale 1, avoiding a division by zero.
    const double sx = std::fabs(rt - l) > 0.0 ? 2.0 / (rt - l) : 1.0;
    const double sy = std::fabs(t - b) > 0.0 ? 2.0 / (t - b) : 1.0;
    const double sz = std::fabs(f - n) > 0.0 ? 2.0 / (f - n) : 1.0;
    // Negated so that z = -n lands on -1 and z = -f on +1.
    prjScale(r, sx, sy, -sz);
}

void prjLoadIdentity() {
    prjLoadIdentity(zbSnapshotRaster());
}
void prjConcat(const double b[16]) {
    prjConcat(zbSnapshotRaster(), b);
}
void prjTranslate(double tx, double ty, double tz) {
    prjTranslate(zbSnapshotRaster(), tx, ty, tz);
}
void prjScale(double sx, double sy, double sz) {
    prjScale(zbSnapshotRaster(), sx, sy, sz);
}
void prjBasis(double ux, double uy, double uz, double vx, double vy, double vz, double nx, double ny,
              double nz) {
    prjBasis(zbSnapshotRaster(), ux, uy, uz, vx, vy, vz, nx, ny, nz);
}
void prjLookAt(double ex, double ey, double ez, double cx, double cy, double cz, double upx, double upy,
               double upz) {
    prjLookAt(zbSnapshotRaster(), ex, ey, ez, cx, cy, cz, upx, upy, upz);
}
void prjPerspective(double d, double n, double f) {
    prjPerspective(zbSnapshotRaster(), d, n, f);
}
// Here r is the right bound, not a raster.
void prjParallel(double l, double r, double b, double t, double n, double f) {
    prjParallel(zbSnapshotRaster(), l, r, b, t, n, f);
}
