// quad_geometry.cpp - a quadrilateral's normal and its prism's corners (see quad_geometry.h).
#include "model/quad_geometry.h"

#include "model/quad.h"

#include <cmath>

namespace {

void cross(const double a[3], const double b[3], double out[3]) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

void setCorner(double corner[3], const double xy[2], double z) {
    corner[0] = xy[0];
    corner[1] = xy[1];
    corner[2] = z;
}

} // namespace

void quadAreaVector(const double p0[3], const double p1[3], const double p2[3], const double p3[3],
                    double n[3]) {
    double a[3], b[3], c[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = p1[i] - p0[i];
        b[i] = p2[i] - p0[i];
        c[i] = p3[i] - p0[i];
    }
    // Both products share the diagonal b, so each is twice the vector area of one triangle, p0 p1
    // p2 and p0 p2 p3. In a concave outline one may point against the other, and the sum still
    // gives the net area.
    double ab[3], bc[3];
    cross(a, b, ab);
    cross(b, c, bc);
    for (int i = 0; i < 3; ++i)
        n[i] = ab[i] + bc[i];
}

void quadNormal(const double p0[3], const double p1[3], const double p2[3], const double p3[3], double n[3]) {
    quadAreaVector(p0, p1, p2, p3, n);
    double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // Points on one line, or a bow-tie with equal lobes, can sum to zero; dividing then would give
    // NaN.
    if (length != 0.0) {
        for (int i = 0; i < 3; ++i)
            n[i] /= length;
    }
}

void quadPrism(const Quad& q, double corners[8][3]) {
    double base[4][3];
    for (int i = 0; i < 4; ++i)
        setCorner(base[i], q.vtx[i], 0.0);
    double n[3];
    // With every z at 0 only n[2] can be non-zero: the unit square taken anticlockwise gives 1 + 1
    // = 2.
    quadAreaVector(base[0], base[1], base[2], base[3], n);

    // The ring that runs clockwise seen from +z goes to the bottom.
    static const int forward[4] = {0, 1, 2, 3};
    static const int backward[4] = {0, 3, 2, 1};
    // Zero area counts as anticlockwise. Both orders start at 0 and reverse each other, which
    // keeps the vertical pairing QUAD_PRISM_FACES relies on whichever is chosen.
    const int* bottom = n[2] >= 0.0 ? backward : forward;
    const int* top = n[2] >= 0.0 ? forward : backward;
    for (int i = 0; i < 4; ++i) {
        setCorner(corners[i], q.vtx[bottom[i]], 0.0);
        setCorner(corners[4 + i], q.vtx[top[i]], q.height);
    }
}
