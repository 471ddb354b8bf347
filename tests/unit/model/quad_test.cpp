// The quadrilateral primitive: defaults, text form, corners, containment, picking and editing.
#include "model/model_list.h"
#include "model/quad.h"
#include "stream_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Corners = std::array<double, 8>; // x0, y0, x1, y1, x2, y2, x3, y3

class QuadTest : public ::testing::Test {
protected:
    // No test deletes the quads it makes; cleanup is left to clearModel, which runs after each
    // test, even one cut short by a failed ASSERT.
    void TearDown() override { clearModel(); }
    // The default corners run counter-clockwise from the origin. A test may call this repeatedly,
    // and each call makes another quad on the heap.
    Quad& quad(const Corners& c = {0, 0, 1, 0, 1, 1, 0, 1}) {
        Quad* q = new Quad(false);
        // Corner i takes the pair at 2i and 2i + 1, so corner 2 gets c[4] and c[5].
        for (int i = 0; i < 4; ++i)
            q->setVertex(i, c[2 * i], c[2 * i + 1]);
        return *q;
    }
    // Reads vtx directly, so the comparisons do not depend on getVertex. They are exact, which
    // works because the tests use coordinates that double holds without rounding.
    static Corners corners(const Quad& q) {
        return {q.vtx[0][0], q.vtx[0][1], q.vtx[1][0], q.vtx[1][1],
                q.vtx[2][0], q.vtx[2][1], q.vtx[3][0], q.vtx[3][1]};
    }
};

TEST_F(QuadTest, NewQuadIsTheUnitSquare) {
    Quad* q = new Quad(true);
    // The parentheses around Corners{...} are needed: the preprocessor does not treat braces as
    // grouping, so the commas would split the macro's arguments.
    EXPECT_EQ(corners(*q), (Corners{0, 0, 1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(q->kind, 1);
    EXPECT_EQ(q->color, 0);
    EXPECT_EQ(q->height, 0.0);
    EXPECT_EQ(q->selected, 0);
    EXPECT_EQ(q->numVertices(), 4);
    EXPECT_EQ(modelHead, q);
}

TEST_F(QuadTest, ReadsEightNumbersInAnyLayout) {
    for (const char* text : {"0 0 4 0 4 3 0 3", "0 0\n4 0\n4 3\n0 3\n", "0\n0 4\n\n0 4 3\t0\r\n3"}) {
        // 9 occurs in none of the texts, so a coordinate that was not read would show up.
        Quad& q = quad({9, 9, 9, 9, 9, 9, 9, 9});
        StreamText in(text);
        // The numbers are read in pairs, and 2 means that all four pairs were complete; it is not
        // a count of the numbers.
        EXPECT_EQ(q.readGeom(in.stream()), 2) << text;
        EXPECT_EQ(corners(q), (Corners{0, 0, 4, 0, 4, 3, 0, 3})) << text;
    }
}

struct BadGeomCase {
    const char* name;
    const char* text;
    // What readGeom returns when a pair falls short. "1 2 3 4 5 6 7" gives three full pairs and
    // then a lone 7, hence 1. A short pair still decides the result when later pairs are complete,
    // as in ShortReadThenComplete.
    int result;
    const char* rest; // what the four attempted reads leave in the stream (null: not checked)
};

// WithParamInterface adds GetParam without a second ::testing::Test base, which TestWithParam
// would bring in beside QuadTest.
class QuadBadGeomTest : public QuadTest, public ::testing::WithParamInterface<BadGeomCase> {};

TEST_P(QuadBadGeomTest, IncompleteReadLeavesTheCorners) {
    Quad& q = quad();
    StreamText in(GetParam().text);
    EXPECT_EQ(q.readGeom(in.stream()), GetParam().result);
    // Even seven good numbers must change nothing, so readGeom may not store a corner before all
    // eight have been read.
    EXPECT_EQ(corners(q), (Corners{0, 0, 1, 0, 1, 1, 0, 1}));
    if (GetParam().rest) {
        EXPECT_EQ(in.rest(), GetParam().rest);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadBadGeomTest,
    ::testing::Values(BadGeomCase{"Empty", "", EOF, ""}, BadGeomCase{"SevenNumbers", "1 2 3 4 5 6 7", 1, ""},
                      BadGeomCase{"WordInTheMiddle", "1 2 x 4 5 6 7 8", 0, "x 4 5 6 7 8"},
                      // "4y" reads as 4, then every later read stops at the letter
                      BadGeomCase{"LetterAfterNumber", "1 2 3 4y 5 6 7 8", 0, "y 5 6 7 8"},
                      // the second read stops at the hexadecimal prefix "0x", the third goes on after it
                      BadGeomCase{"ShortReadThenComplete", "1 2 3 0x 5 6 7 8", 1, ""},
                      BadGeomCase{"NotFinite", "1 2 3 4 5 6 7 -inf", 1, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuadTest, WritesFourLines) {
    Quad& q = quad({0, 0, 4, 0, 4, 3, 0.5, -3});
    char buf[128] = {};
    FILE* out = fmemopen(buf, sizeof buf, "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(q.writeGeom(out), 7); // the last line, "0.5 -3\n"
    // Closing flushes the stream's buffer into buf; before that the text may not have arrived
    // there.
    fclose(out);
    EXPECT_STREQ(buf, "0 0\n4 0\n4 3\n0.5 -3\n");
}

// 4 and -1 lie just outside the valid range of 0 to 3 for both corners and sides.
TEST_F(QuadTest, BadIndicesChangeNothing) {
    Quad& q = quad();
    q.setVertex(4, 9, 9);
    q.setVertex(-1, 9, 9);
    q.translateVertex(-1, 1, 1);
    q.translateVertex(4, 1, 1);
    q.translateSide(4, 1, 1);
    q.translateSide(-1, 1, 1);
    EXPECT_EQ(corners(q), (Corners{0, 0, 1, 0, 1, 1, 0, 1}));
    // Neither value is a coordinate of the unit square, so a getVertex call that wrote its outputs
    // for a bad index would be noticed.
    double x = 5, y = 6;
    q.getVertex(7, x, y);
    q.getVertex(-1, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    q.getVertex(2, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
}

// Corner 0 is the start and corner 2 the end. Corner 1 combines the end's x with the start's y,
// (5, 2), and corner 3 the reverse, (1, 7).
TEST_F(QuadTest, StartAndEndPointsLayOutARectangle) {
    Quad& q = quad({9, 9, 9, 9, 9, 9, 9, 9});
    q.setStartPoint(1, 2);
    q.setEndPoint(5, 7);
    EXPECT_EQ(corners(q), (Corners{1, 2, 5, 2, 5, 7, 1, 7}));
}

TEST_F(QuadTest, TranslationsMoveCornersAndSides) {
    Quad& q = quad();
    // Side i joins corner i to the next one, and side 3 wraps round to corner 0, so corners 3 and
    // 0 move. The steps below build on each other's results.
    q.translateSide(3, 1, 0);
    EXPECT_EQ(corners(q), (Corners{1, 0, 1, 0, 1, 1, 1, 1}));
    q.translateVertex(2, -1, 2);
    EXPECT_EQ(corners(q), (Corners{1, 0, 1, 0, 0, 3, 1, 1}));
    q.translate(1, -1);
    EXPECT_EQ(corners(q), (Corners{2, -1, 2, -1, 1, 2, 2, 0}));
    q.translateSide(0, 0, 1);
    EXPECT_EQ(corners(q), (Corners{2, 0, 2, 0, 1, 2, 2, 0}));
}

TEST_F(QuadTest, BoxWidensFromCornerZero) {
    // Corner 0 supplies none of the four limits: corner 1 gives xmin and ymax, corner 2 gives xmax
    // and ymin. A bound that stayed at its starting corner would fail.
    Quad& q = quad({3, 1, -2, 4, 5, -6, 0, 0});
    double xmin, xmax, ymin, ymax;
    q.getBox(xmin, xmax, ymin, ymax);
    EXPECT_EQ(xmin, -2);
    EXPECT_EQ(xmax, 5);
    EXPECT_EQ(ymin, -6);
    EXPECT_EQ(ymax, 4);
}

struct InsideCase {
    const char* name;
    Corners corners;
    double x, y;
    int inside;
};

class QuadInsideTest : public QuadTest, public ::testing::WithParamInterface<InsideCase> {};

// Points on the outline follow a half-open rule: for the unit square the left and bottom sides
// count as inside, the right and top sides as outside. The direction in which the corners run must
// not matter.
TEST_P(QuadInsideTest, CrossingNumber) {
    const InsideCase& c = GetParam();
    EXPECT_EQ(quad(c.corners).isInside(c.x, c.y), c.inside);
}

constexpr Corners SQUARE{0, 0, 1, 0, 1, 1, 0, 1};
constexpr Corners SQUARE_CW{0, 0, 0, 1, 1, 1, 1, 0};
// Corner 2 lies within the triangle of the other three, so the outline bends inward there and (2,
// 2) falls in the notch.
constexpr Corners CONCAVE{0, 0, 4, 0, 1, 1, 0, 4};
constexpr Corners CONCAVE_CW{0, 0, 0, 4, 1, 1, 4, 0};
// At height 0.25 the outline is met at x = 0, 0.25, 0.75 and 1. Two of these lie on either side of
// x = 0.5, an even number, so that point is outside.
constexpr Corners BOWTIE{0, 0, 1, 1, 1, 0, 0, 1};
constexpr Corners DIAMOND{1, 0, 2, 1, 1, 2, 0, 1};
// At height 1 the sides are at x = 0.5 and 4.5, so 4.2 is inside and 0.2 outside, although the
// bounding box holds both.
constexpr Corners SLANTED{0, 0, 4, 0, 5, 2, 1, 2};

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadInsideTest,
    ::testing::Values(
        InsideCase{"Centre", SQUARE, 0.5, 0.5, 1}, InsideCase{"Right", SQUARE, 1.5, 0.5, 0},
        InsideCase{"Above", SQUARE, 0.5, 1.5, 0}, InsideCase{"Left", SQUARE, -0.5, 0.5, 0},
        InsideCase{"LeftSide", SQUARE, 0, 0.5, 1}, InsideCase{"BottomSide", SQUARE, 0.5, 0, 1},
        InsideCase{"RightSide", SQUARE, 1, 0.5, 0}, InsideCase{"TopSide", SQUARE, 0.5, 1, 0},
        InsideCase{"CornerZero", SQUARE, 0, 0, 1}, InsideCase{"CornerTwo", SQUARE, 1, 1, 0},
        InsideCase{"CentreClockwise", SQUARE_CW, 0.5, 0.5, 1},
        InsideCase{"LeftSideClockwise", SQUARE_CW, 0, 0.5, 1},
        InsideCase{"RightSideClockwise", SQUARE_CW, 1, 0.5, 0}, InsideCase{"ConcaveNotch", CONCAVE, 2, 2, 0},
        InsideCase{"ConcaveBody", CONCAVE, 0.5, 0.5, 1}, InsideCase{"ConcaveArm", CONCAVE, 3, 0.2, 1},
        InsideCase{"ConcaveNotchClockwise", CONCAVE_CW, 2, 2, 0},
        InsideCase{"ConcaveBodyClockwise", CONCAVE_CW, 0.5, 0.5, 1},
        // the ray from the reflex corner's height passes the notch and meets one side
        InsideCase{"ConcaveReflexHeight", CONCAVE, 0.5, 1, 1},
        // the crossing outline encloses a left and a right triangle; above and below are open
        InsideCase{"BowtieLeftHalf", BOWTIE, 0.25, 0.5, 1},
        InsideCase{"BowtieRightHalf", BOWTIE, 0.75, 0.5, 1},
        InsideCase{"BowtieBelowCrossing", BOWTIE, 0.5, 0.25, 0},
        InsideCase{"BowtieAboveCrossing", BOWTIE, 0.5, 0.75, 0},
        // a corner on the ray's height with the other ends above and below counts once
        InsideCase{"DiamondThroughCorner", DIAMOND, 0.5, 1, 1},
        InsideCase{"DiamondLeftOfCorner", DIAMOND, -1, 1, 0},
        InsideCase{"DiamondBottomCorner", DIAMOND, 1, 0, 0}, InsideCase{"DiamondTopCorner", DIAMOND, 1, 2, 0},
        InsideCase{"SlantedInside", SLANTED, 4.2, 1, 1}, InsideCase{"SlantedOutside", SLANTED, 0.2, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PickCase {
    const char* name;
    Corners corners;
    // tol is half the width of the square centred on (x, y): at x = -0.1 with tol 0.1 it spans
    // -0.2 to 0 and just touches the left side.
    double x, y, tol;
    int found;
    int index;
};

class QuadPickSideTest : public QuadTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(QuadPickSideTest, FirstSideMeetingTheSquare) {
    const PickCase& c = GetParam();
    // -7 is no side number; cases that find nothing expect it back, since a miss must leave index
    // alone.
    int index = -7;
    EXPECT_EQ(quad(c.corners).pickSide(c.x, c.y, c.tol, index), c.found);
    EXPECT_EQ(index, c.index);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadPickSideTest,
    ::testing::Values(PickCase{"BelowBottom", SQUARE, 0.5, -0.05, 0.1, 1, 0},
                      PickCase{"Centre", SQUARE, 0.5, 0.5, 0.1, 0, -7},
                      PickCase{"RightSide", SQUARE, 1.08, 0.5, 0.1, 1, 1},
                      PickCase{"TopSide", SQUARE, 0.5, 0.95, 0.1, 1, 2},
                      PickCase{"LeftSide", SQUARE, -0.1, 0.5, 0.1, 1, 3}, // touching the square's edge
                      PickCase{"JustOutsideLeft", SQUARE, -0.1000001, 0.5, 0.1, 0, -7},
                      PickCase{"CornerOneHitsSideZeroFirst", SQUARE, 1, 0, 0.1, 1, 0},
                      // the diagonal side crosses the square although both ends lie outside it
                      PickCase{"BowtieCrossing", BOWTIE, 0.5, 0.5, 0.05, 1, 0},
                      PickCase{"SlantedSide", SLANTED, 4.5, 1, 0.01, 1, 1},
                      PickCase{"NearCornerOutside", SQUARE, 1.2, 1.2, 0.1, 0, -7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuadTest, PickVertexFindsTheFirstCornerInTheSquare) {
    Quad& q = quad();
    int index = -7;
    EXPECT_EQ(q.pickVertex(1.05, 0.95, 0.1, index), 1);
    EXPECT_EQ(index, 2);
    // The square now spans -0.1 to 1.1 both ways.
    EXPECT_EQ(q.pickVertex(0.5, 0.5, 0.6, index), 1); // all four within reach: the first
    EXPECT_EQ(index, 0);
    // The previous pick stored 0, so the marker is set again before checking that a miss writes
    // nothing.
    index = -7;
    EXPECT_EQ(q.pickVertex(0.5, 0.5, 0.1, index), 0);
    EXPECT_EQ(index, -7);
}

} // namespace
