// VglFrustum.cpp - world-space view planes from the clip matrix (see VglFrustum.h).
//
// A point p is inside clip plane q when q·(C·p) >= 0, that is (Cᵀq)·p >= 0, so the world plane is Cᵀq: its
// first component is the dot product of q with the first column of C, and so on.
#include "vgl/VglFrustum.h"

#include <GL/gl.h>

#include <cmath>

namespace {

const AlgPlane kCanonical[6] = {
    {1, 0, 0, 1},  // left
    {-1, 0, 0, 1}, // right
    {0, 1, 0, 1},  // bottom
    {0, -1, 0, 1}, // top
    {0, 0, 1, 1},  // near
    {0, 0, -1, 1}, // far
};

double det3(double a, double b, double c, double d, double e, double f, double g, double h, double i) {
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
}

double normal(const AlgPlane& p) {
    return std::sqrt(static_cast<double>(p.a) * p.a + static_cast<double>(p.b) * p.b +
                     static_cast<double>(p.c) * p.c);
}

} // namespace

VglFrustum::VglFrustum() : AlgFrustum(6) {
    for (int i = 0; i < 6; ++i)
        planes[i] = kCanonical[i];
    UpdateFromGL();
}

void VglFrustum::SetMatrices(const AlgMatrix& modelview, const AlgMatrix& projection) {
    clipMatrix = projection;
    clipMatrix.Multiply(modelview);
}

// Without a current context the GL leaves the buffers alone: they start as identities.
void VglFrustum::UpdateFromGL() {
    AlgMatrix modelview, projection;
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview.m);
    glGetFloatv(GL_PROJECTION_MATRIX, projection.m);
    SetMatrices(modelview, projection);
}

AlgPlane VglFrustum::GetPlane(int i) const {
    if (i < 0 || i >= planeCount) return AlgPlane();
    const AlgPlane& q = planes[i];
    const float* c = clipMatrix.m;
    AlgPlane w;
    w.a = c[0] * q.a + c[1] * q.b + c[2] * q.c + c[3] * q.d;
    w.b = c[4] * q.a + c[5] * q.b + c[6] * q.c + c[7] * q.d;
    w.c = c[8] * q.a + c[9] * q.b + c[10] * q.c + c[11] * q.d;
    w.d = c[12] * q.a + c[13] * q.b + c[14] * q.c + c[15] * q.d;
    return w;
}

// Solves a·x + b·y + c·z = -d for the left, right and top planes by Cramer's rule. The determinant is
// compared with the product of the three normals' lengths: for a perspective view their ratio is about the
// view angle in radians, for the parallel planes of a parallel view it is rounding noise (about 1e-16), so a
// ratio below 1e-9 counts as zero.
AlgVector VglFrustum::ApexPoint() const {
    const AlgPlane p0 = GetPlane(0), p1 = GetPlane(1), p2 = GetPlane(3);
    const double det = det3(p0.a, p0.b, p0.c, p1.a, p1.b, p1.c, p2.a, p2.b, p2.c);
    const double scale = normal(p0) * normal(p1) * normal(p2);
    if (!(std::fabs(det) > 1e-9 * scale)) return AlgVector(); // parallel planes: no apex
    const double r0 = -p0.d, r1 = -p1.d, r2 = -p2.d;
    const double x = det3(r0, p0.b, p0.c, r1, p1.b, p1.c, r2, p2.b, p2.c) / det;
    const double y = det3(p0.a, r0, p0.c, p1.a, r1, p1.c, p2.a, r2, p2.c) / det;
    const double z = det3(p0.a, p0.b, r0, p1.a, p1.b, r1, p2.a, p2.b, r2) / det;
    return AlgVector(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
