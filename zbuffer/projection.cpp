// projection.cpp - the projection pipeline's matrix builders (see projection.h; the point mappings are
// inline there).
#include "zbuffer/projection.h"

#include <cmath>
#include <cstring>

// Builds the transform that the inline point mappings read, one step at a time. Each builder fills
// a local row-major matrix and passes it to prjConcat, which folds it into the shared prjMatrix.
// Nothing here resets the matrix except prjLoadIdentity, so a new camera must start there or it
// stacks on the previous one.
double prjMatrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
int prjWidth = 100;
int prjHeight = 100;
int prjSubpixelBits = 0;

void prjLoadIdentity() {
    static const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(prjMatrix, identity, sizeof prjMatrix);
}

void prjConcat(const double b[16]) {
    // Every row of the result reads all of the old prjMatrix, so writing in place would spoil the
    // later rows.
    double product[16];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            product[4 * r + c] = b[4 * r + 0] * prjMatrix[0 + c] + b[4 * r + 1] * prjMatrix[4 + c] +
                                 b[4 * r + 2] * prjMatrix[8 + c] + b[4 * r + 3] * prjMatrix[12 + c];
        }
    }
    std::memcpy(prjMatrix, product, sizeof prjMatrix);
}

void prjTranslate(double tx, double ty, double tz) {
    const double m[16] = {1, 0, 0, tx, 0, 1, 0, ty, 0, 0, 1, tz, 0, 0, 0, 1};
    prjConcat(m);
}

void prjScale(double sx, double sy, double sz) {
    const double m[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1};
    prjConcat(m);
}

void prjBasis(double ux, double uy, double uz, double vx, double vy, double vz, double nx, double ny,
              double nz) {
    const double m[16] = {ux, uy, uz, 0, vx, vy, vz, 0, nx, ny, nz, 0, 0, 0, 0, 1};
    prjConcat(m);
}

void prjLookAt(double ex, double ey, double ez, double cx, double cy, double cz, double upx, double upy,
               double upz) {
    // forward axis f, unit unless the eye sits on the centre
    double fx = cx - ex, fy = cy - ey, fz = cz - ez;
    const double flen = std::sqrt(fx * fx + fy * fy + fz * fz);
    // With the eye on the centre, f stays zero, so s and v do too and every point collapses to the
    // origin.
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
    const double vx = ny * sz - nz * sy, vy = nz * sx - nx * sz, vz = nx * sy - ny * sx;
    // The translation goes first so that the basis turns points about the eye, not the world
    // origin.
    prjTranslate(-ex, -ey, -ez);
    prjBasis(sx, sy, sz, vx, vy, vz, nx, ny, nz);
}

void prjPerspective(double d, double n, double f) {
    // w becomes -z, and depths -n and -f map to themselves: with n = 1, f = 3, z = -3 gives (4 *
    // -3 + 3) / 3 = -3.
    const double m[16] = {d, 0, 0, 0, 0, d, 0, 0, 0, 0, n + f, n * f, 0, 0, -1, 0};
    prjConcat(m);
}

void prjParallel(double l, double r, double b, double t, double n, double f) {
    prjTranslate(-0.5 * (l + r), -0.5 * (b + t), 0.5 * (n + f));
    // An empty extent keeps scale 1 instead of dividing by zero.
    const double sx = std::fabs(r - l) > 0.0 ? 2.0 / (r - l) : 1.0;
    const double sy = std::fabs(t - b) > 0.0 ? 2.0 / (t - b) : 1.0;
    const double sz = std::fabs(f - n) > 0.0 ? 2.0 / (f - n) : 1.0;
    // Negating z puts near at -1: with n = 1, f = 3, z = -1 is centred to 1, then scaled by -1.
    prjScale(sx, sy, -sz);
}
