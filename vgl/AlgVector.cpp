// AlgVector.cpp - vector arithmetic in single precision (see AlgVector.h).
#include "vgl/AlgVector.h"

#include <cmath>

AlgVector AlgVector::Negate() const {
    return AlgVector(-x, -y, -z);
}

float AlgVector::Length() const {
    return std::sqrt(x * x + y * y + z * z);
}

// A null or non-finite vector is left as it is and reports 0, so callers can test the result.
float AlgVector::Normalize() {
    const float squared = x * x + y * y + z * z;
    if (squared == 0.0f || !std::isfinite(squared)) return 0.0f;
    const float length = std::sqrt(squared);
    const float inverse = 1.0f / length;
    x *= inverse;
    y *= inverse;
    z *= inverse;
    return length;
}

AlgVector AlgVector::Add(const AlgVector& a, const AlgVector& b) {
    return AlgVector(a.x + b.x, a.y + b.y, a.z + b.z);
}

AlgVector AlgVector::Subtract(const AlgVector& a, const AlgVector& b) {
    return AlgVector(a.x - b.x, a.y - b.y, a.z - b.z);
}

AlgVector AlgVector::Scale(const AlgVector& v, float s) {
    return AlgVector(v.x * s, v.y * s, v.z * s);
}

AlgVector AlgVector::Divide(const AlgVector& v, float s) {
    const float inverse = 1.0f / s; // the reciprocal is rounded to float first
    return AlgVector(v.x * inverse, v.y * inverse, v.z * inverse);
}

float AlgVector::Dot(const AlgVector& a, const AlgVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

AlgVector AlgVector::Cross(const AlgVector& a, const AlgVector& b) {
    return AlgVector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - b.x * a.y);
}
