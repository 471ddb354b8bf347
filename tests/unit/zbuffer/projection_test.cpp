// The projection pipeline: builder order, look-at, perspective and parallel steps, raster mapping.
#include "zbuffer/projection.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct Point3 {
    double x, y, z;
};

// The coordinates are taken by value and overwritten in place by the transform, so the caller's
// numbers stay as they were.
Point3 transformed(double x, double y, double z) {
    prjTransformPoint(x, y, z);
    return {x, y, z};
}

void expectNear(Point3 p, Point3 expected, double tol = 1e-12) {
    EXPECT_NEAR(p.x, expected.x, tol);
    EXPECT_NEAR(p.y, expected.y, tol);
    EXPECT_NEAR(p.z, expected.z, tol);
}

class Projection : public ::testing::Test {
protected:
    // The matrix and the raster size are globals that outlive a test, and the builders multiply
    // onto whatever is there. Every test therefore starts again from the identity.
    void SetUp() override {
        prjLoadIdentity();
        prjWidth = 100;
        prjHeight = 100;
    }
};

TEST_F(Projection, IdentityLeavesPointsUnchanged) {
    prjTranslate(5, 6, 7); // something to reset
    prjLoadIdentity();
    // These coordinates are exact in binary, so the identity can be checked for equality without a
    // tolerance.
    const Point3 p = transformed(1.5, -2.25, 3.125);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2.25);
    EXPECT_EQ(p.z, 3.125);
}

TEST_F(Projection, BuildersApplyInCallOrder) {
    // (0,0,0) translated to (1,2,3), then scaled by 2: the scale comes after the translation
    prjTranslate(1, 2, 3);
    // In the opposite order the origin would not move under the scale and would end at (1, 2, 3),
    // so this point tells the two orders apart.
    prjScale(2, 2, 2);
    expectNear(transformed(0, 0, 0), {2, 4, 6});
}

TEST_F(Projection, ConcatMultipliesOnTheLeft) {
    // B swaps x and y; applied after a translation by (1, 0, 0): (0,0,0) -> (1,0,0) -> (0,1,0)
    prjTranslate(1, 0, 0);
    // The matrix equals its own transpose, so this test checks the order of multiplication but not
    // whether the 16 numbers are read by rows or by columns.
    const double swapXY[16] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    prjConcat(swapXY);
    expectNear(transformed(0, 0, 0), {0, 1, 0});
}

TEST_F(Projection, BasisRowsAreTheNewAxes) {
    prjBasis(0, 1, 0, 0, 0, 1, 1, 0, 0); // x' = y, y' = z, z' = x
    // Read as columns, the same nine numbers would give (3, 1, 2) instead.
    expectNear(transformed(1, 2, 3), {2, 3, 1});
}

TEST_F(Projection, LookAtAlongMinusZ) {
    prjLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
    // The camera looks down its own negative z axis, so a point 5 units ahead of the eye gets z =
    // -5.
    expectNear(transformed(0, 0, 0), {0, 0, -5});
    expectNear(transformed(1, 0, 0), {1, 0, -5});
    expectNear(transformed(0, 1, 0), {0, 1, -5});
}

TEST_F(Projection, LookAtFromTheSide) {
    // eye on +x looking at the origin (along -x), up +z: right = forward x up = +y
    prjLookAt(10, 0, 0, 0, 0, 0, 0, 0, 1);
    expectNear(transformed(0, 1, 0), {1, 0, -10});
    expectNear(transformed(0, 0, 2), {0, 2, -10});
}

TEST_F(Projection, LookAtWithEyeOnCentreZeroesTheRotation) {
    prjLookAt(1, 2, 3, 1, 2, 3, 0, 1, 0);
    // The view direction has zero length and cannot be normalised. With all three rows zero, every
    // point lands on the origin instead of turning into NaN.
    expectNear(transformed(7, -4, 9), {0, 0, 0});
}

TEST_F(Projection, LookAtWithUpAlongViewKeepsZeroSideAxis) {
    // up parallel to the view direction: s = 0, v = n x 0 = 0; only the n row is left
    prjLookAt(0, 0, 5, 0, 0, 0, 0, 0, 1);
    expectNear(transformed(3, 4, 0), {0, 0, -5});
}

TEST_F(Projection, ParallelMapsNearAndFarToTheCubeFaces) {
    prjParallel(-1, 1, -1, 1, 1, 10);
    EXPECT_NEAR(transformed(0, 0, -1).z, -1, 1e-12);
    EXPECT_NEAR(transformed(0, 0, -10).z, 1, 1e-12);
    expectNear(transformed(1, -1, -1), {1, -1, -1});
}

TEST_F(Projection, ParallelWithEmptyWidthKeepsScaleOne) {
    // l = r = 3: x is only shifted by -l
    prjParallel(3, 3, -1, 1, 1, 10);
    // Dividing by the width r - l = 0 would give an infinite scale; with a scale of one the result
    // is 5 - 3 = 2.
    EXPECT_NEAR(transformed(5, 0, -1).x, 2, 1e-12);
}

TEST_F(Projection, PerspectiveThenParallelMapsTheFrustumToTheCube) {
    prjPerspective(1, 1, 10);
    prjParallel(-0.5, 0.5, -0.4, 0.4, 1, 10);
    expectNear(transformed(-0.5, -0.4, -1), {-1, -1, -1}, 1e-12);
    // At z = -10 the perspective step divides x and y by 10, taking (-5, -4) to (-0.5, -0.4), the
    // corner of the parallel box. The depth must still be -10 after that step for the parallel
    // step to map it to 1.
    expectNear(transformed(-5, -4, -10), {-1, -1, 1}, 1e-12);
    expectNear(transformed(5, 4, -10), {1, 1, 1}, 1e-12);
}

TEST_F(Projection, PerspectiveOfAPointOnTheEyeIsNotFinite) {
    prjPerspective(1, 1, 10); // w = -z = 0
    const Point3 p = transformed(1, 1, 0);
    EXPECT_FALSE(std::isfinite(p.x));
}

struct RasterCase {
    const char* name;
    double x, y, z;
    int px, py;
    std::uint32_t depth;
};

// Expected columns follow (x + 1) / 2 * 99, truncated and clamped to 0..99; depths follow (1 - z)
// * 2147483647, so nearer points get larger values. For z = 0.5 that is 1073741823.5, truncated to
// 1073741823.
TEST_F(Projection, ToRasterTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const RasterCase cases[] = {
        {"near corner", -1, -1, -1, 0, 0, 2u * 2147483647u},
        {"far corner", 1, 1, 1, 99, 99, 0},
        {"centre", 0, 0, 0, 49, 49, 2147483647u},
        {"clamped", 1.5, -2, 0, 99, 0, 2147483647u},
        {"just below the last column", 0.9999999, 0.98, 0.5, 98, 98, 1073741823u},
        {"negative truncates to 0", -1.01, -1.001, 0, 0, 0, 2147483647u},
        {"NaN maps to 0", nan, nan, nan, 0, 0, 0},
        {"infinite", INFINITY, -INFINITY, INFINITY, 99, 0, 0},
    };
    for (const RasterCase& c : cases) {
        // No case expects -7 or a depth of 7, so an output left unwritten shows up as a failure.
        int px = -7, py = -7;
        std::uint32_t depth = 7;
        prjToRaster(c.x, c.y, c.z, px, py, depth);
        EXPECT_EQ(px, c.px) << c.name;
        EXPECT_EQ(py, c.py) << c.name;
        EXPECT_EQ(depth, c.depth) << c.name;
    }
}

TEST_F(Projection, DepthKeepsTheLow32BitsOfTheTruncation) {
    // z = -1.5 gives 2.5 * 2147483647 = 5368709117.5 -> 5368709117 -> minus 2^32 = 1073741821
    int px, py;
    std::uint32_t depth;
    // A conversion that saturated would give 4294967295 here, so the test pins the wrap-around.
    prjToRaster(0, 0, -1.5, px, py, depth);
    EXPECT_EQ(depth, 1073741821u);
}

TEST_F(Projection, ToRasterUsesTheCurrentSize) {
    prjWidth = 640;
    prjHeight = 480;
    int px, py;
    std::uint32_t depth;
    // The far edge lands on the last pixel, width - 1 and height - 1, and not one past it.
    prjToRaster(1, 1, 0, px, py, depth);
    EXPECT_EQ(px, 639);
    EXPECT_EQ(py, 479);
    prjToRaster(0, 0, 0, px, py, depth); // 639 * 0.5 = 319.5 -> 319; 479 * 0.5 -> 239
    EXPECT_EQ(px, 319);
    EXPECT_EQ(py, 239);
}

} // namespace
