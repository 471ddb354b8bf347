// Reading a camera back from matrices: the general inverse, the eye, centre and up of a model-view, and the
// view window of frustum and orthographic matrices built here the way OpenGL builds them.
#include "snapshot/snapshot_readback.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace {

// OpenGL's glFrustum and glOrtho matrices, column order.
void frustumMatrix(double l, double r, double b, double t, double n, double f, double p[16]) {
    // Entry m[4 * c + r] holds row r of column c. The -1 in m[11] makes clip w equal to minus the
    // eye-space z, which is what sets this matrix apart from the orthographic one. For the window
    // -1, 1, -0.75, 0.75, 2, 50, m[0] is 2 * 2 / 2 = 2 and m[10] is -52 / 48.
    const double m[16] = {2 * n / (r - l),
                          0,
                          0,
                          0,
                          0,
                          2 * n / (t - b),
                          0,
                          0,
                          (r + l) / (r - l),
                          (t + b) / (t - b),
                          -(f + n) / (f - n),
                          -1,
                          0,
                          0,
                          -2 * f * n / (f - n),
                          0};
    for (int k = 0; k < 16; ++k)
        p[k] = m[k];
}

void orthoMatrix(double l, double r, double b, double t, double n, double f, double p[16]) {
    // Here m[11] is 0 and m[15] is 1, so w stays 1 and the offsets sit in the last column. For l =
    // -2 and r = 3 the scale is 0.4 and the offset -0.2, so x = -2 maps to -0.8 - 0.2 = -1 and x =
    // 3 to 1.2 - 0.2 = 1.
    const double m[16] = {2 / (r - l),
                          0,
                          0,
                          0,
                          0,
                          2 / (t - b),
                          0,
                          0,
                          0,
                          0,
                          -2 / (f - n),
                          0,
                          -(r + l) / (r - l),
                          -(t + b) / (t - b),
                          -(f + n) / (f - n),
                          1};
    for (int k = 0; k < 16; ++k)
        p[k] = m[k];
}

// The output must be a separate array from both inputs, because entries are written while later
// ones still have to read a and b.
void multiply(const double a[16], const double b[16], double out[16]) { // a * b, column order
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double s = 0;
            for (int k = 0; k < 4; ++k)
                s += a[4 * k + r] * b[4 * c + k];
            out[4 * c + r] = s;
        }
}

TEST(InvertMatrix4, InverseTimesMatrixIsTheIdentity) {
    // The fixed seed gives the same matrices on every run with a given standard library, so the
    // round number in a failure message is enough to find the matrix again.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> value(-5, 5);
    for (int round = 0; round < 50; ++round) {
        double m[16], inverse[16], product[16];
        for (double& v : m)
            v = value(rng);
        // Sixteen continuous random values practically never form a singular matrix, so a refusal
        // counts as a failure. ASSERT also keeps the product from being computed out of an inverse
        // that was not written.
        ASSERT_TRUE(invertMatrix4(m, inverse)) << "round " << round;
        multiply(inverse, m, product);
        // The diagonal entries are 0, 5, 10 and 15 in row order and column order alike.
        for (int k = 0; k < 16; ++k)
            EXPECT_NEAR(product[k], k % 5 == 0 ? 1.0 : 0.0, 1e-9) << "round " << round << " element " << k;
    }
}

TEST(InvertMatrix4, WorksInEitherElementOrder) {
    // The inverse of the transposed array is the transposed inverse.
    const double m[16] = {2, 0, 0, 0, 1, 3, 0, 0, 0, 4, 5, 0, 7, 8, 9, 1};
    double t[16], inverse[16], inverseOfT[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            t[4 * i + j] = m[4 * j + i];
    // The matrix is triangular with 2, 3, 5 and 1 on its diagonal, so its determinant is 30 and
    // neither call has grounds to refuse.
    ASSERT_TRUE(invertMatrix4(m, inverse));
    ASSERT_TRUE(invertMatrix4(t, inverseOfT));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(inverseOfT[4 * i + j], inverse[4 * j + i], 1e-12);
}

TEST(InvertMatrix4, SingularMatrixIsRefusedAndOutputUntouched) {
    // A model-view scaled to zero: the three axis columns vanish and only the translation is left.
    const double scaledToZero[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 1};
    // No entry group is zero here. The matrix is singular because its first two groups of four are
    // equal, which a check for zero rows alone would miss.
    const double repeatedRow[16] = {1, 2, 3, 4, 1, 2, 3, 4, 0, 0, 1, 0, 0, 0, 0, 1};
    for (const double* m : {scaledToZero, repeatedRow}) {
        double inverse[16];
        // The filler shows any write by the refused call, and the comparison below can be exact
        // because the values must not have been touched at all.
        for (double& v : inverse)
            v = 42;
        EXPECT_FALSE(invertMatrix4(m, inverse));
        for (double v : inverse)
            EXPECT_EQ(v, 42);
    }
}

TEST(CameraFromModelview, LookAtFromAboveGivesEyeCentreAndUp) {
    // A look-at from (0, 0, 10) towards the origin with up +y is a translation by (0, 0, -10).
    const double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -10, 1};
    double eye[3], centre[3], up[3];
    ASSERT_TRUE(cameraFromModelviewMatrix(m, eye, centre, up));
    // The centre is the point one unit in front of the eye, (0, 0, 9), and not the origin the
    // look-at aimed for: a matrix keeps the direction of view but not the distance to the target.
    const double expected[3][3] = {{0, 0, 10}, {0, 0, 9}, {0, 1, 0}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(eye[k], expected[0][k], 1e-12);
        EXPECT_NEAR(centre[k], expected[1][k], 1e-12);
        EXPECT_NEAR(up[k], expected[2][k], 1e-12);
    }
}

TEST(CameraFromModelview, LookingAlongMinusXWithZUp) {
    // The view along -X with +Z up from (20, 1, 2): eye-space x is world -y, y is world z, z is world x.
    // Rows of the rotation: (0, -1, 0), (0, 0, 1), (1, 0, 0); translation = -R * eye = (1, -2, -20).
    const double m[16] = {0, 0, 1, 0, -1, 0, 0, 0, 0, 1, 0, 0, 1, -2, -20, 1};
    double eye[3], centre[3], up[3];
    ASSERT_TRUE(cameraFromModelviewMatrix(m, eye, centre, up));
    // The view direction is minus the third row, (-1, 0, 0), which puts the centre at x = 19. The
    // up vector is the second row.
    const double expected[3][3] = {{20, 1, 2}, {19, 1, 2}, {0, 0, 1}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(eye[k], expected[0][k], 1e-12);
        EXPECT_NEAR(centre[k], expected[1][k], 1e-12);
        EXPECT_NEAR(up[k], expected[2][k], 1e-12);
    }
}

// One view window, with its values in the order the two matrix builders take them. The flag picks
// the builder and also the return value expected from the readback. A near distance of zero or
// below is meaningful only in an orthographic row.
struct WindowCase {
    const char* name;
    bool perspective;
    double l, r, b, t, n, f;
};

class FrustumFromProjection : public ::testing::TestWithParam<WindowCase> {};

TEST_P(FrustumFromProjection, GivesBackTheValuesThatBuiltTheMatrix) {
    const WindowCase& c = GetParam();
    double p[16];
    if (c.perspective)
        frustumMatrix(c.l, c.r, c.b, c.t, c.n, c.f, p);
    else
        orthoMatrix(c.l, c.r, c.b, c.t, c.n, c.f, p);
    double top, farDist, nearDist, left, right, bottom;
    // The readback takes its outputs as top, far, near, left, right, bottom, unlike the builders.
    // All six are doubles, so the compiler would not notice two swapped arguments.
    EXPECT_EQ(frustumFromProjectionMatrix(p, top, farDist, nearDist, left, right, bottom),
              c.perspective ? 1 : 0);
    // The tolerance grows with the far distance because that value follows from p[14] / (p[10] +
    // 1), where the sum nearly cancels. For near 0.5 and far 250 it is about -0.004, which
    // magnifies rounding errors.
    const double tol = 1e-9 * (1 + std::fabs(c.f));
    EXPECT_NEAR(left, c.l, tol);
    EXPECT_NEAR(right, c.r, tol);
    EXPECT_NEAR(bottom, c.b, tol);
    EXPECT_NEAR(top, c.t, tol);
    EXPECT_NEAR(nearDist, c.n, tol);
    EXPECT_NEAR(farDist, c.f, tol);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrustumFromProjection,
                         ::testing::Values(WindowCase{"frustum", true, -1, 1, -0.75, 0.75, 2, 50},
                                           WindowCase{"ortho", false, -2, 3, -1, 1, 0.5, 20},
                                           WindowCase{"offCentreFrustum", true, 0.2, 1.4, -0.3, 0.1, 0.5,
                                                      250},
                                           WindowCase{"zoomedFrustum", true, -0.01, 0.03, 0.0, 0.02, 0.1, 50},
                                           WindowCase{"orthoNegativeNear", false, -10, -4, 2, 5, -3, 7},
                                           WindowCase{"orthoOverlay", false, 0, 10, -0.5, 10, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModelviewScale, IsTheLengthOfTheFirstRow) {
    // A rotation by 90 degrees about z times a uniform scale of 3.
    const double m[16] = {0, 3, 0, 0, -3, 0, 0, 0, 0, 0, 3, 0, 5, 6, 7, 1};
    // In column order the first row is m[0], m[4], m[8], here 0, -3, 0, of length 3. The
    // translation 5, 6, 7 must stay out of it.
    EXPECT_NEAR(modelviewScale(m), 3.0, 1e-12);
}

} // namespace
