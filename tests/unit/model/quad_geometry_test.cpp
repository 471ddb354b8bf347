// The quadrilateral's normal and prism: orientation, degenerate outlines and the corner order of both rings.
#include "model/model_list.h"
#include "model/quad.h"
#include "model/quad_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using Point = std::array<double, 3>;

// Checks quadNormal on single outlines and quadPrism on whole quadrilaterals. The prism's eight
// points are a bottom ring followed by a top ring, and the last test feeds both rings back into
// quadNormal to see which way they face. The quadrilaterals enter the global model list, which is
// cleared after each prism test.
struct NormalCase {
    const char* name;
    Point p0, p1, p2, p3;
    Point n;
};

class QuadNormalTest : public ::testing::TestWithParam<NormalCase> {};

TEST_P(QuadNormalTest, UnitCrossProductOfTheDiagonals) {
    const NormalCase& c = GetParam();
    // Filled with 9 so that outlines without a normal must really write zeros. An untouched array
    // would fail the check.
    double n[3] = {9, 9, 9};
    quadNormal(c.p0.data(), c.p1.data(), c.p2.data(), c.p3.data(), n);
    EXPECT_NEAR(n[0], c.n[0], 1e-15);
    EXPECT_NEAR(n[1], c.n[1], 1e-15);
    EXPECT_NEAR(n[2], c.n[2], 1e-15);
}

// The tilted square has the diagonals (1,1,1) and (-1,1,1). Their cross product is (0,-2,2), which
// has the unit vector (0,-R,R).
const double R = 1.0 / std::sqrt(2.0);

// For the anticlockwise square the diagonals (1,1,0) and (-1,1,0) give (0,0,2), scaled to (0,0,1).
// In the crossing outline they are (1,0,0) and (-1,0,0), which are parallel, so the result is zero
// and is not scaled.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadNormalTest,
    ::testing::Values(NormalCase{"Anticlockwise", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}},
                      NormalCase{"Clockwise", {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, -1}},
                      NormalCase{"LargeConcave", {0, 0, 0}, {40, 0, 0}, {10, 10, 0}, {0, 40, 0}, {0, 0, 1}},
                      // the two halves of a crossing outline cancel
                      NormalCase{"SelfCrossing", {0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
                      NormalCase{"AllOnePoint", {2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 2, 0}, {0, 0, 0}},
                      // a wall standing on the x axis, seen from -y
                      NormalCase{"WallFacingMinusY", {0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, -1, 0}},
                      NormalCase{"TiltedSquare", {0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}, {0, -R, R}}),
    [](const auto& info) { return std::string(info.param.name); });

class QuadPrismTest : public ::testing::Test {
protected:
    void TearDown() override { clearModel(); }
    // Takes the corners as x y pairs. The returned reference belongs to an object in the model
    // list and is valid until clearModel runs.
    static Quad& quad(std::array<double, 8> c, double height) {
        Quad* q = new Quad(false);
        for (int i = 0; i < 4; ++i)
            q->setVertex(i, c[2 * i], c[2 * i + 1]);
        q->height = height;
        return *q;
    }
    // Copies the points into a std::array, because plain arrays can't be compared with one
    // equality check.
    static std::array<Point, 8> prism(const Quad& q) {
        double c[8][3];
        quadPrism(q, c);
        std::array<Point, 8> out;
        for (int i = 0; i < 8; ++i)
            out[i] = {c[i][0], c[i][1], c[i][2]};
        return out;
    }
};

// The bottom takes the corners in the order 0, 3, 2, 1 and the top in the order 0, 1, 2, 3, so
// both faces point outwards.
TEST_F(QuadPrismTest, AnticlockwiseSquare) {
    const std::array<Point, 8> expected{Point{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},
                                        Point{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}};
    EXPECT_EQ(prism(quad({0, 0, 1, 0, 1, 1, 0, 1}, 2)), expected);
}

TEST_F(QuadPrismTest, ClockwiseSquareGivesTheSameRingsFromItsCornerZero) {
    const std::array<Point, 8> expected{Point{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0},
                                        Point{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}};
    EXPECT_EQ(prism(quad({0, 0, 0, 1, 1, 1, 1, 0}, 2)), expected);
}

// The normal is zero here, so neither direction is the right one. The top ring then keeps the
// corners in the order given.
TEST_F(QuadPrismTest, SelfCrossingTakesTheAnticlockwiseRow) {
    const std::array<Point, 8> expected{Point{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0},
                                        Point{0, 0, 3}, {1, 1, 3}, {1, 0, 3}, {0, 1, 3}};
    EXPECT_EQ(prism(quad({0, 0, 1, 1, 1, 0, 0, 1}, 3)), expected);
}

// The outlines are a concave one, the same one in reverse and an irregular convex one, so the
// result may not depend on the direction of the input.
TEST_F(QuadPrismTest, BottomRunsClockwiseAndTopAnticlockwise) {
    for (const auto& corners : {std::array<double, 8>{0, 0, 40, 0, 10, 10, 0, 40},
                                std::array<double, 8>{0, 0, 0, 40, 10, 10, 40, 0},
                                std::array<double, 8>{-3, 5, -1, -2, 4, 0, 2, 6}}) {
        auto c = prism(quad(corners, 1));
        double nBottom[3], nTop[3];
        quadNormal(c[0].data(), c[1].data(), c[2].data(), c[3].data(), nBottom);
        quadNormal(c[4].data(), c[5].data(), c[6].data(), c[7].data(), nTop);
        EXPECT_DOUBLE_EQ(nBottom[2], -1.0);
        EXPECT_DOUBLE_EQ(nTop[2], 1.0);
        // corners 4, 5, 6, 7 stand above 0, 3, 2, 1
        EXPECT_EQ(c[4][0], c[0][0]);
        EXPECT_EQ(c[5][1], c[3][1]);
        EXPECT_EQ(c[6][0], c[2][0]);
        EXPECT_EQ(c[7][1], c[1][1]);
        EXPECT_EQ(c[0][0], corners[0]); // corner 0 stays first
        EXPECT_EQ(c[0][1], corners[1]);
    }
}

} // namespace
