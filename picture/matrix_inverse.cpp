// matrix_inverse.cpp - a 4x4 matrix inverted by cofactors (see matrix_inverse.h).
#include "picture/matrix_inverse.h"

#include <cmath>

namespace {

double at(const double m[16], int i, int j) {
    return m[4 * i + j];
}

// Determinant of the 3x3 matrix left when index i and index j are struck out of m (first and second index).
double minor3(const double m[16], int i, int j) {
    int rows[3], cols[3];
    for (int k = 0, r = 0, c = 0; k < 4; ++k) {
        if (k != i) rows[r++] = k;
        if (k != j) cols[c++] = k;
    }
    auto e = [&](int a, int b) { return at(m, rows[a], cols[b]); };
    return e(0, 0) * (e(1, 1) * e(2, 2) - e(1, 2) * e(2, 1)) -
           e(0, 1) * (e(1, 0) * e(2, 2) - e(1, 2) * e(2, 0)) +
           e(0, 2) * (e(1, 0) * e(2, 1) - e(1, 1) * e(2, 0));
}

double cofactor(const double m[16], int i, int j) {
    return ((i + j) % 2 ? -1.0 : 1.0) * minor3(m, i, j);
}

} // namespace

bool invertMatrix4(const double m[16], double inverse[16]) {
    double det = 0.0;
    for (int j = 0; j < 4; ++j)
        det += at(m, 0, j) * cofactor(m, 0, j);
    if (det == 0.0 || !std::isfinite(det)) return false; // singular
    double adjugate[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            adjugate[4 * j + i] = cofactor(m, i, j) / det; // transposed
    for (int k = 0; k < 16; ++k)
        inverse[k] = adjugate[k];
    return true;
}
