// AlgMatrix.h - a single-precision 4x4 homogeneous transform laid out as OpenGL expects it.
//
// Sixteen floats, column-major: the element in row r, column c is m[4c + r]; the translation sits in m[12],
// m[13], m[14] and m[15] is the homogeneous corner. A matrix goes to glLoadMatrixf / glMultMatrixf as it is.
//
// The builders post-multiply the receiver, M <- M·X, exactly as the OpenGL call of the same name does with
// the current matrix, so a sequence of builder calls reads like the same sequence of GL calls. Angles are
// degrees; Rotate converts them with 3.14159 (a float), not full pi. Products are summed in float in the
// order OpenGL implementations use, so a matrix built here and one built by Mesa agree to the last bit or
// two.
#pragma once

#include "vgl/AlgVector.h"

struct AlgMatrix {
    float m[16];

    AlgMatrix();                              // the identity
    static const AlgMatrix& IdentityMatrix(); // the shared identity, created on first use

    float& operator[](int i) { return m[i]; }
    float operator[](int i) const { return m[i]; }
    const float* Data() const { return m; }
    bool operator==(const AlgMatrix& o) const;
    bool operator!=(const AlgMatrix& o) const { return !(*this == o); }

    // ---- Whole-matrix operations -------------------------------------------------------------------------
    void Identity();                      // the receiver becomes the identity
    bool IsIdentity() const;              // all sixteen elements equal the identity's exactly
    void Multiply(const AlgMatrix& b);    // M <- M·B
    void PreMultiply(const AlgMatrix& b); // M <- B·M
    bool Invert();                        // in place; false and all zeros when the determinant is 0
    AlgMatrix Inverse() const;            // an inverted copy
    void Transpose();                     // in place

    // ---- Builders, each M <- M·X
    // ---------------------------------------------------------------------------
    void Translate(float x, float y, float z);
    void Scale(float x, float y, float z);
    void ScaleAbout(float sx, float sy, float sz, float cx, float cy, float cz); // M·T(c)·S·T(-c)
    void RotateCosSin(float c, float s, const AlgVector& axis);                  // axis must be unit length
    void Rotate(float degrees, const AlgVector& axis);                           // axis of any length
    void Rotate(float degrees, float x, float y, float z);
    void RotateAbout(float degrees, float ax, float ay, float az, float cx, float cy,
                     float cz); // M·T(c)·R·T(-c)
    void LookAt(const AlgVector& eye, const AlgVector& center, const AlgVector& up);
    void Ortho(float l, float r, float b, float t, float n, float f);
    void Frustum(float l, float r, float b, float t, float n, float f);

    // ---- Applying the matrix
    // -------------------------------------------------------------------------------
    AlgVector TransformPoint(const AlgVector& p) const;  // M·(p, 1), divided by w
    AlgVector TransformVector(const AlgVector& v) const; // the upper-left 3x3 part only
    AlgVector TransformOffset(const AlgVector& p) const; // TransformPoint(p) minus the image of the origin
};
