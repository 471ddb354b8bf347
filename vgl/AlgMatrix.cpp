// AlgMatrix.cpp - column-major 4x4 matrices with OpenGL's builders (see AlgMatrix.h).
//
// Element (r, c) is m[4c + r]. A product P = A·B is summed as A(r,0)·B(0,c) + A(r,1)·B(1,c) + A(r,2)·B(2,c) +
// A(r,3)·B(3,c) from left to right in float, the order Mesa's own matrix code uses; with that order a matrix
// loaded here and one built with the GL calls match bit for bit in the common cases.
#include "vgl/AlgMatrix.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float kPi = 3.14159f; // deliberately not full pi: rotations are converted with this value

// out = a·b; out may not alias a or b.
void multiply(const float* a, const float* b, float* out) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            out[4 * c + r] = a[r] * b[4 * c] + a[4 + r] * b[4 * c + 1] + a[8 + r] * b[4 * c + 2] +
                             a[12 + r] * b[4 * c + 3];
        }
    }
}

} // namespace

AlgMatrix::AlgMatrix() {
    static const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(m, identity, sizeof m);
}

const AlgMatrix& AlgMatrix::IdentityMatrix() {
    static const AlgMatrix identity;
    return identity;
}

bool AlgMatrix::operator==(const AlgMatrix& o) const {
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i]) return false;
    return true;
}

void AlgMatrix::Identity() {
    *this = IdentityMatrix();
}

bool AlgMatrix::IsIdentity() const {
    return *this == IdentityMatrix();
}

void AlgMatrix::Multiply(const AlgMatrix& b) {
    float out[16];
    multiply(m, b.m, out);
    std::memcpy(m, out, sizeof m);
}

void AlgMatrix::PreMultiply(const AlgMatrix& b) {
    float out[16];
    multiply(b.m, m, out);
    std::memcpy(m, out, sizeof m);
}

void AlgMatrix::Transpose() {
    static const int pairs[6][2] = {{1, 4}, {2, 8}, {3, 12}, {6, 9}, {7, 13}, {11, 14}};
    for (const auto& p : pairs) {
        const float t = m[p[0]];
        m[p[0]] = m[p[1]];
        m[p[1]] = t;
    }
}

// Inverse by cofactors. The 2x2 minors of the upper two rows (s) and of the lower two rows (c) give the
// determinant by Laplace expansion and every cofactor from one product each. Computed in double, stored in
// float; only an exactly zero determinant counts as singular.
bool AlgMatrix::Invert() {
    auto a = [this](int r, int c) { return static_cast<double>(m[4 * c + r]); };
    const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    const double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    if (det == 0.0) {
        std::memset(m, 0, sizeof m);
        return false;
    }
    const double k = 1.0 / det;
    double inv[4][4]; // inv[r][c]
    inv[0][0] = (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * k;
    inv[0][1] = (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * k;
    inv[0][2] = (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * k;
    inv[0][3] = (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * k;
    inv[1][0] = (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * k;
    inv[1][1] = (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * k;
    inv[1][2] = (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * k;
    inv[1][3] = (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * k;
    inv[2][0] = (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * k;
    inv[2][1] = (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * k;
    inv[2][2] = (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * k;
    inv[2][3] = (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * k;
    inv[3][0] = (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * k;
    inv[3][1] = (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * k;
    inv[3][2] = (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * k;
    inv[3][3] = (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * k;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[4 * c + r] = static_cast<float>(inv[r][c]);
    return true;
}

AlgMatrix AlgMatrix::Inverse() const {
    AlgMatrix copy = *this;
    copy.Invert();
    return copy;
}

void AlgMatrix::Translate(float x, float y, float z) {
    for (int r = 0; r < 4; ++r)
        m[12 + r] = m[r] * x + m[4 + r] * y + m[8 + r] * z + m[12 + r];
}

void AlgMatrix::Scale(float x, float y, float z) {
    for (int r = 0; r < 4; ++r) {
        m[r] *= x;
        m[4 + r] *= y;
        m[8 + r] *= z;
    }
}

void AlgMatrix::ScaleAbout(float sx, float sy, float sz, float cx, float cy, float cz) {
    Translate(cx, cy, cz);
    Scale(sx, sy, sz);
    Translate(-cx, -cy, -cz);
}

void AlgMatrix::RotateCosSin(float c, float s, const AlgVector& axis) {
    const float x = axis.x, y = axis.y, z = axis.z;
    const float t = 1.0f - c;
    AlgMatrix r;
    r.m[0] = c + t * x * x;
    r.m[1] = t * x * y + s * z;
    r.m[2] = t * x * z - s * y;
    r.m[4] = t * x * y - s * z;
    r.m[5] = c + t * y * y;
    r.m[6] = t * y * z + s * x;
    r.m[8] = t * x * z + s * y;
    r.m[9] = t * y * z - s * x;
    r.m[10] = c + t * z * z;
    Multiply(r);
}

void AlgMatrix::Rotate(float degrees, const AlgVector& axis) {
    AlgVector unit = axis;
    unit.Normalize();
    const float radians = degrees * kPi / 180.0f;
    RotateCosSin(std::cos(radians), std::sin(radians), unit);
}

void AlgMatrix::Rotate(float degrees, float x, float y, float z) {
    Rotate(degrees, AlgVector(x, y, z));
}

void AlgMatrix::RotateAbout(float degrees, float ax, float ay, float az, float cx, float cy, float cz) {
    Translate(cx, cy, cz);
    Rotate(degrees, ax, ay, az);
    Translate(-cx, -cy, -cz);
}

// Rows s (side), u (true up) and -f (backwards) turn world directions into eye directions; the translation
// then moves the eye to the origin.
void AlgMatrix::LookAt(const AlgVector& eye, const AlgVector& center, const AlgVector& up) {
    AlgVector f = AlgVector::Subtract(center, eye);
    f.Normalize();
    AlgVector s = AlgVector::Cross(f, up);
    s.Normalize();
    AlgVector u = AlgVector::Cross(s, f);
    u.Normalize();
    AlgMatrix l;
    l.m[0] = s.x;
    l.m[4] = s.y;
    l.m[8] = s.z;
    l.m[1] = u.x;
    l.m[5] = u.y;
    l.m[9] = u.z;
    l.m[2] = -f.x;
    l.m[6] = -f.y;
    l.m[10] = -f.z;
    Multiply(l);
    Translate(-eye.x, -eye.y, -eye.z);
}

void AlgMatrix::Ortho(float l, float r, float b, float t, float n, float f) {
    AlgMatrix o;
    o.m[0] = 2.0f / (r - l);
    o.m[12] = -(r + l) / (r - l);
    o.m[5] = 2.0f / (t - b);
    o.m[13] = -(t + b) / (t - b);
    o.m[10] = 2.0f / (n - f);
    o.m[14] = -(n + f) / (f - n);
    o.m[15] = 1.0f;
    Multiply(o);
}

void AlgMatrix::Frustum(float l, float r, float b, float t, float n, float f) {
    AlgMatrix p;
    std::memset(p.m, 0, sizeof p.m);
    p.m[0] = 2.0f * n / (r - l);
    p.m[8] = (r + l) / (r - l);
    p.m[5] = 2.0f * n / (t - b);
    p.m[9] = (t + b) / (t - b);
    p.m[10] = (n + f) / (n - f);
    p.m[14] = 2.0f * n * f / (n - f);
    p.m[11] = -1.0f;
    Multiply(p);
}

AlgVector AlgMatrix::TransformPoint(const AlgVector& p) const {
    const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return AlgVector(x / w, y / w, z / w);
}

AlgVector AlgMatrix::TransformVector(const AlgVector& v) const {
    return AlgVector(m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                     m[2] * v.x + m[6] * v.y + m[10] * v.z);
}

AlgVector AlgMatrix::TransformOffset(const AlgVector& p) const {
    const AlgVector q = TransformPoint(p);
    return AlgVector(q.x - m[12] / m[15], q.y - m[13] / m[15], q.z - m[14] / m[15]);
}
