// AlgVector.h - a single-precision 3D point or direction of the view library.
//
// A plain value type of three floats (x, y, z), copied freely. The operations return new vectors, except
// Normalize, which works in place. Every stored result is rounded to float.
#pragma once

struct AlgVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    AlgVector() = default;
    AlgVector(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    AlgVector Negate() const; // (-x, -y, -z)
    float Length() const;     // sqrt(x² + y² + z²)
    float Normalize();        // in place; returns the length before (0 if null)
    static AlgVector Add(const AlgVector& a, const AlgVector& b);      // a + b
    static AlgVector Subtract(const AlgVector& a, const AlgVector& b); // a - b
    static AlgVector Scale(const AlgVector& v, float s);               // v·s
    static AlgVector Divide(const AlgVector& v, float s);              // v·float(1/s)
    static float Dot(const AlgVector& a, const AlgVector& b);
    static AlgVector Cross(const AlgVector& a, const AlgVector& b);

    bool operator==(const AlgVector& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const AlgVector& o) const { return !(*this == o); }
};
