// A quadrilateral cut into two triangles: the cut of each kind of outline, and, for named and for seeded
// random outlines, three checks against independent rules: the triangles cover exactly the points the
// crossing-number test (Quad::isInside) finds inside, without overlapping; both face up; and the outline's
// edges enclose the same signed area as the triangles (so they bound them, with the inside on their left).
#include "model/model_list.h"
#include "model/quad.h"
#include "model/quad_cut.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <cmath>
#include <random>
#include <string>

namespace {

using Corners = std::array<double, 8>;

double turn(const double a[2], const double b[2], const double c[2]) {
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

QuadCut cutOf(const Corners& c) {
    const double corner[4][2] = {{c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}, {c[6], c[7]}};
    QuadCut cut;
    cutQuad(corner, cut);
    return cut;
}

// Strictly inside triangle t (anticlockwise).
bool inTriangle(const QuadCut& cut, int t, double x, double y) {
    const double p[2] = {x, y};
    const int* v = cut.triangle[t];
    return turn(cut.point[v[0]], cut.point[v[1]], p) > 0 && turn(cut.point[v[1]], cut.point[v[2]], p) > 0 &&
           turn(cut.point[v[2]], cut.point[v[0]], p) > 0;
}

// Twice the area enclosed by the edges (the shoelace sum over them) and twice the triangles' area.
double edgeArea(const QuadCut& cut) {
    double sum = 0;
    for (int e = 0; e < cut.edgeCount; ++e) {
        const double* a = cut.point[cut.edge[e][0]];
        const double* b = cut.point[cut.edge[e][1]];
        sum += a[0] * b[1] - a[1] * b[0];
    }
    return sum;
}

double triangleArea(const QuadCut& cut) {
    double sum = 0;
    for (const auto& t : cut.triangle)
        sum += turn(cut.point[t[0]], cut.point[t[1]], cut.point[t[2]]);
    return sum;
}

class QuadCutTest : public ::testing::Test {
protected:
    void TearDown() override { clearModel(); }

    // The three checks on one outline; samples on a grid over [lo, hi] square, offset so that none falls on
    // a line through two corners with whole coordinates.
    static void expectCutMatchesOutline(const Corners& c, double lo, double hi, const std::string& name) {
        Quad* q = new Quad(false);
        for (int i = 0; i < 4; ++i)
            q->setVertex(i, c[2 * i], c[2 * i + 1]);
        const QuadCut cut = cutOf(c);
        for (const auto& t : cut.triangle)
            EXPECT_GE(turn(cut.point[t[0]], cut.point[t[1]], cut.point[t[2]]), 0.0) << name << ": faces down";
        EXPECT_NEAR(edgeArea(cut), triangleArea(cut), 1e-9)
            << name << ": the edges do not bound the triangles";
        const int steps = 40;
        for (int i = 0; i < steps; ++i) {
            for (int j = 0; j < steps; ++j) {
                const double x = lo + (hi - lo) * (i + 0.318309886) / steps;
                const double y = lo + (hi - lo) * (j + 0.577215664) / steps;
                const bool a = inTriangle(cut, 0, x, y), b = inTriangle(cut, 1, x, y);
                ASSERT_FALSE(a && b) << name << ": the triangles overlap at " << x << ", " << y;
                ASSERT_EQ(a || b, q->isInside(x, y) == 1) << name << ": at " << x << ", " << y;
            }
        }
        delete q;
    }
};

struct CutCase {
    const char* name;
    Corners corners;
    int pointCount;       // 5 for a crossing
    int firstTriangle[3]; // the exact cut expected
    int secondTriangle[3];
    double crossing[2]; // where the sides cross, for pointCount 5
};

const CutCase kCuts[] = {
    {"SquareAnticlockwise", {0, 0, 1, 0, 1, 1, 0, 1}, 4, {0, 1, 2}, {0, 2, 3}, {}},
    // clockwise corners: the same diagonal, each triangle turned round to face up
    {"SquareClockwise", {0, 0, 0, 1, 1, 1, 1, 0}, 4, {0, 2, 1}, {0, 3, 2}, {}},
    // the sample arrowhead: corner 2 points inwards, the inner diagonal is 0-2
    {"ArrowheadInwardCorner2", {0, 0, 4, 0, 1, 1, 0, 4}, 4, {0, 1, 2}, {0, 2, 3}, {}},
    {"ArrowheadClockwise", {12, 0, 12, 4, 13, 1, 16, 0}, 4, {0, 2, 1}, {0, 3, 2}, {}},
    // the same arrowhead with its corners renumbered: the inward corner is 1, so 0-2 runs outside
    {"ArrowheadInwardCorner1", {4, 0, 1, 1, 0, 4, 0, 0}, 4, {1, 2, 3}, {1, 3, 0}, {}},
    {"ArrowheadInwardCorner3", {0, 4, 0, 0, 4, 0, 1, 1}, 4, {1, 2, 3}, {1, 3, 0}, {}},
    // the sample bow-tie: side 0 crosses side 2 at (7.5, 2.5)
    {"BowTieSides0And2", {5, 0, 10, 5, 10, 0, 5, 5}, 5, {4, 2, 1}, {4, 3, 0}, {7.5, 2.5}},
    {"BowTieSides1And3", {0, 0, 1, 0, 0, 1, 1, 1}, 5, {4, 3, 2}, {4, 0, 1}, {0.5, 0.5}},
    {"BowTieOffCentre", {0, 0, 4, 4, 4, 0, 0, 1}, 5, {4, 2, 1}, {4, 3, 0}, {0.8, 0.8}},
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class QuadCutCaseTest : public QuadCutTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(QuadCutCaseTest, CutsAlongTheRightLines) {
    const CutCase& c = GetParam();
    const QuadCut cut = cutOf(c.corners);
    ASSERT_EQ(cut.pointCount, c.pointCount);
    EXPECT_EQ(cut.edgeCount, c.pointCount == 5 ? 6 : 4);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(cut.triangle[0][k], c.firstTriangle[k]) << k;
        EXPECT_EQ(cut.triangle[1][k], c.secondTriangle[k]) << k;
    }
    if (c.pointCount == 5) {
        EXPECT_DOUBLE_EQ(cut.point[4][0], c.crossing[0]);
        EXPECT_DOUBLE_EQ(cut.point[4][1], c.crossing[1]);
    }
    expectCutMatchesOutline(c.corners, -1, 17, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadCutCaseTest, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuadCutTest, ClockwiseOutlineEdgesRunTheOtherWay) {
    const QuadCut cut = cutOf({0, 0, 0, 1, 1, 1, 1, 0});
    const int expected[4][2] = {{0, 3}, {3, 2}, {2, 1}, {1, 0}};
    for (int e = 0; e < 4; ++e) {
        EXPECT_EQ(cut.edge[e][0], expected[e][0]) << e;
        EXPECT_EQ(cut.edge[e][1], expected[e][1]) << e;
    }
}

struct DegenerateCase {
    const char* name;
    Corners corners;
};

// Outlines without area or touching themselves: finite points, no triangle facing down, edges that still
// bound the triangles.
const DegenerateCase kDegenerate[] = {
    {"AllOnePoint", {2, 2, 2, 2, 2, 2, 2, 2}},
    {"TwoCornersCoincide", {0, 0, 0, 0, 3, 0, 0, 3}},
    {"AllOnALine", {0, 0, 1, 1, 2, 2, 3, 3}},
    {"SpikeBackAlongASide", {0, 0, 2, 0, 1, 0, 1, 1}},
    {"CornerOnTheOppositeSide", {0, 0, 2, 2, 2, 0, 1, 1}},
    {"CornerOnASideClockwise", {0, 0, 1, 1, 2, 2, 0, 2}},
    {"OppositeSidesOverlap", {0, 0, 3, 0, 1, 0, 2, 0}},
};

void PrintTo(const DegenerateCase& c, std::ostream* os) {
    *os << c.name;
}

class QuadCutDegenerateTest : public QuadCutTest, public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(QuadCutDegenerateTest, StaysFiniteAndClosed) {
    const DegenerateCase& c = GetParam();
    const QuadCut cut = cutOf(c.corners);
    for (int i = 0; i < cut.pointCount; ++i)
        EXPECT_TRUE(std::isfinite(cut.point[i][0]) && std::isfinite(cut.point[i][1])) << i;
    expectCutMatchesOutline(c.corners, -1, 4, c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadCutDegenerateTest, ::testing::ValuesIn(kDegenerate),
                         [](const auto& info) { return std::string(info.param.name); });

// Corners on a small whole-number grid come out convex, concave, crossing and degenerate in about equal
// measure.
TEST_F(QuadCutTest, SeededRandomOutlinesMatchTheCrossingTest) {
    const unsigned seed = 20240611;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(0, 6);
    for (int n = 0; n < 1500; ++n) {
        Corners c;
        for (double& v : c)
            v = coordinate(random);
        std::string name = "seed " + std::to_string(seed) + " outline " + std::to_string(n) + ":";
        for (double v : c)
            name += " " + std::to_string(static_cast<int>(v));
        expectCutMatchesOutline(c, -0.5, 6.5, name);
        if (HasFatalFailure()) return;
    }
}

} // namespace
