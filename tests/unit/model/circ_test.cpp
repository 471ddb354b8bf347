// The circle primitive: defaults, text form, control points, containment and editing.
#include "model/circ.h"
#include "model/model_list.h"
#include "stream_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A new Circ links itself into the global model list, which then owns it; clearModel empties that
// list after each test. Tests that compare modelHead with their own circle rely on starting from
// an empty list.
class CircTest : public ::testing::Test {
protected:
    void TearDown() override { clearModel(); }
    // Hands out a reference because the list keeps the object; a test that deleted it would leave
    // clearModel with a dangling pointer.
    Circ& circle(bool atFront = false) { return *new Circ(atFront); }
};

TEST_F(CircTest, NewCircleIsTheUnitCircleAtTheOrigin) {
    Circ& c = circle();
    EXPECT_EQ(c.kind, 2);
    EXPECT_EQ(c.cx, 0.0);
    EXPECT_EQ(c.cy, 0.0);
    EXPECT_EQ(c.radius, 1.0);
    EXPECT_EQ(c.color, 0);
    EXPECT_EQ(c.height, 0.0);
    EXPECT_EQ(c.selected, 0);
    EXPECT_EQ(c.numVertices(), 4);
    EXPECT_EQ(modelHead, &c);
}

TEST_F(CircTest, CreatedAtTheFrontOrTheBack) {
    Circ& a = circle(false);
    Circ& b = circle(true);
    // The list grows from a to b, a and then b, a, c: true puts a circle before the head, false
    // after the last one.
    Circ& c = circle(false);
    EXPECT_EQ(modelHead, &b);
    EXPECT_EQ(b.next, &a);
    EXPECT_EQ(a.next, &c);
}

TEST_F(CircTest, ReadsItsTextForm) {
    Circ& c = circle();
    StreamText text("2 3 0.5 rest");
    // The result counts the numbers read. Reading stops right behind the third, so the next reader
    // of the stream starts at the blank.
    EXPECT_EQ(c.readGeom(text.stream()), 3);
    EXPECT_EQ(c.cx, 2.0);
    EXPECT_EQ(c.cy, 3.0);
    EXPECT_EQ(c.radius, 0.5);
    EXPECT_EQ(text.rest(), " rest");
}

TEST_F(CircTest, ReadsAcrossLines) {
    Circ& c = circle();
    // Line breaks, tabs and carriage returns all separate numbers, and signs, exponents and
    // hexadecimal floats are accepted: 0x1p-1 is 1 * 2^-1 = 0.5.
    StreamText text("\n -1.5e1\n\t+4\r\n0x1p-1");
    EXPECT_EQ(c.readGeom(text.stream()), 3);
    EXPECT_EQ(c.cx, -15.0);
    EXPECT_EQ(c.cy, 4.0);
    EXPECT_EQ(c.radius, 0.5);
}

// The result is how many numbers were read before the failure, or EOF when the text ends before
// the first one.
struct BadGeomCase {
    const char* name;
    const char* text;
    int result;
};

// CircTest already derives from ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CircBadGeomTest : public CircTest, public ::testing::WithParamInterface<BadGeomCase> {};

// The circle changes only once all three numbers are good: "1 2" returns 2, yet cx stays 0.
TEST_P(CircBadGeomTest, IncompleteReadLeavesTheCircle) {
    Circ& c = circle();
    StreamText text(GetParam().text);
    EXPECT_EQ(c.readGeom(text.stream()), GetParam().result);
    EXPECT_EQ(c.cx, 0.0);
    EXPECT_EQ(c.cy, 0.0);
    EXPECT_EQ(c.radius, 1.0);
}

// The scanf family itself accepts "nan" and "inf", but here a value that is not finite ends the
// reading like a bad word: "1 2 nan" gives 2, and 1e999, too large for a double, gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircBadGeomTest,
    ::testing::Values(BadGeomCase{"Empty", "", EOF}, BadGeomCase{"Blank", " \n ", EOF},
                      BadGeomCase{"Letters", "a b c", 0}, BadGeomCase{"EndsAfterTwo", "1 2", 2},
                      BadGeomCase{"WordAfterOne", "1 x 3", 1}, BadGeomCase{"NotANumber", "1 2 nan", 2},
                      BadGeomCase{"Infinite", "inf 2 3", 0}, BadGeomCase{"Overflows", "1 1e999 3", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircTest, WritesThreeNumbersAndALineBreak) {
    Circ& c = circle();
    c.cx = 2;
    c.cy = 3;
    c.radius = 0.5;
    char buf[64] = {};
    FILE* out = fmemopen(buf, sizeof buf, "w");
    ASSERT_NE(out, nullptr);
    // The result is the number of characters written, line break included: "2 3 0.5" has 7, plus
    // 1.
    EXPECT_EQ(c.writeGeom(out), 8);
    // The stream is buffered, so the text is certain to be in buf only after fclose.
    fclose(out);
    EXPECT_STREQ(buf, "2 3 0.5\n");
}

TEST_F(CircTest, ControlPointZeroForEveryIndex) {
    Circ& c = circle();
    c.cx = 2;
    c.cy = 3;
    c.radius = 0.5;
    // The one control point is the rightmost of the rim, (2 + 0.5, 3), even for indices outside 0
    // to 3.
    for (int index : {0, 1, 2, 3, 9, -1}) {
        double x = 0, y = 0;
        c.getVertex(index, x, y);
        EXPECT_EQ(x, 2.5) << index;
        EXPECT_EQ(y, 3.0) << index;
    }
}

TEST_F(CircTest, StartAndEndPointsSetCentreAndRadius) {
    Circ& c = circle();
    c.setStartPoint(1, 1);
    // The radius is the distance from the centre (1, 1) to the end point: the steps 3 and 4 give
    // 5. setVertex below does the same: from (1, 1) to (1, -1) is 2.
    c.setEndPoint(4, 5);
    EXPECT_EQ(c.cx, 1.0);
    EXPECT_EQ(c.cy, 1.0);
    EXPECT_EQ(c.radius, 5.0);
    c.setVertex(3, 1, -1); // the index plays no part
    EXPECT_EQ(c.radius, 2.0);
}

TEST_F(CircTest, RimCountsAsInside) {
    Circ& c = circle();
    EXPECT_EQ(c.isInside(1, 0), 1);
    EXPECT_EQ(c.isInside(1.01, 0), 0);
    EXPECT_EQ(c.isInside(0, -1), 1);
    // 0.7 twice gives 0.49 + 0.49 = 0.98, within the squared radius of 1; 0.71 twice gives 1.0082,
    // just outside.
    EXPECT_EQ(c.isInside(0.7, 0.7), 1);
    EXPECT_EQ(c.isInside(0.71, 0.71), 0);
}

// The points are right, top, left and bottom, indices 0 to 3. A miss leaves the index argument
// untouched, which the -7 shows.
TEST_F(CircTest, PickVertexTestsTheFourPointsInOrder) {
    Circ& c = circle();
    int index = -7;
    EXPECT_EQ(c.pickVertex(1.05, 0.02, 0.1, index), 1);
    EXPECT_EQ(index, 0);
    // Both offsets from the bottom point (0, -1) are exactly 0.125, a value binary floating point
    // holds without rounding. The straight distance is about 0.177, so a round tolerance would
    // miss it.
    EXPECT_EQ(c.pickVertex(-0.125, -1.125, 0.125, index), 1); // the tolerance square is closed
    EXPECT_EQ(index, 3);
    index = -7;
    EXPECT_EQ(c.pickVertex(0, 0, 0.1, index), 0);
    EXPECT_EQ(index, -7);
    // A tolerance wide enough for every point returns the first one.
    EXPECT_EQ(c.pickVertex(0, 0, 5, index), 1);
    EXPECT_EQ(index, 0);
}

TEST_F(CircTest, PickSideNeverFinds) {
    Circ& c = circle();
    int index = -7;
    // The tolerance of 10 covers the whole circle, so the miss is not a matter of distance.
    EXPECT_EQ(c.pickSide(1, 0, 10, index), 0);
    EXPECT_EQ(index, -7);
}

TEST_F(CircTest, TranslateMovesTheCentre) {
    Circ& c = circle();
    c.translate(2, -3);
    EXPECT_EQ(c.cx, 2.0);
    EXPECT_EQ(c.cy, -3.0);
    EXPECT_EQ(c.radius, 1.0);
}

struct VertexMoveCase {
    const char* name;
    int index;
    double dx, dy;
    double radius;
};

class CircVertexMoveTest : public CircTest, public ::testing::WithParamInterface<VertexMoveCase> {};

// Only the movement along the point's own axis counts: the new radius is 1 + dx on the right, 1 +
// dy at the top, 1 - dx on the left and 1 - dy at the bottom. The centre stays put.
TEST_P(CircVertexMoveTest, RadiusFollowsThePointAlongItsAxis) {
    Circ& c = circle();
    c.cx = 10; // off the origin, so that the centre's coordinates take part
    c.cy = -20;
    const VertexMoveCase& m = GetParam();
    c.translateVertex(m.index, m.dx, m.dy);
    EXPECT_NEAR(c.radius, m.radius, 1e-12);
    EXPECT_EQ(c.cx, 10.0);
    EXPECT_EQ(c.cy, -20.0);
}

// A move that would bring the radius to zero, below it or under a small minimum is dropped, not
// clamped: RightAcross would give 1 - 2 = -1 and keeps 1. The minimum lies between 0.0005,
// refused, and 0.002, accepted. An index outside 0 to 3 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CircVertexMoveTest,
    ::testing::Values(
        VertexMoveCase{"RightOutward", 0, 0.5, 7, 1.5}, VertexMoveCase{"RightAcross", 0, -2, 0, 1},
        VertexMoveCase{"RightNearMinimum", 0, -0.998, 0, 0.002},
        VertexMoveCase{"RightBelowMinimum", 0, -0.9995, 0, 1}, VertexMoveCase{"TopOutward", 1, 9, 1, 2},
        VertexMoveCase{"TopInward", 1, 0, -0.25, 0.75}, VertexMoveCase{"TopAcross", 1, 0, -1, 1},
        VertexMoveCase{"LeftInward", 2, 0.5, 0, 0.5}, VertexMoveCase{"LeftOutward", 2, -1, 3, 2},
        VertexMoveCase{"LeftAcross", 2, 1.5, 0, 1}, VertexMoveCase{"BottomOutward", 3, 0, -2, 3},
        VertexMoveCase{"BottomAcross", 3, 0, 1, 1}, VertexMoveCase{"BadIndex", 4, 1, 1, 1},
        VertexMoveCase{"NegativeIndex", -1, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircTest, TranslateSideDoesNothing) {
    Circ& c = circle();
    c.translateSide(0, 1, 1);
    EXPECT_EQ(c.cx, 0.0);
    EXPECT_EQ(c.cy, 0.0);
    EXPECT_EQ(c.radius, 1.0);
}

TEST_F(CircTest, BoxSpansTheDisc) {
    Circ& c = circle();
    c.cx = 2;
    c.cy = 3;
    c.radius = 0.5;
    double xmin, xmax, ymin, ymax;
    c.getBox(xmin, xmax, ymin, ymax);
    EXPECT_EQ(xmin, 1.5);
    EXPECT_EQ(xmax, 2.5);
    EXPECT_EQ(ymin, 2.5);
    EXPECT_EQ(ymax, 3.5);
}

TEST_F(CircTest, ModelBoxOfTheUnitCircle) {
    circle();
    double xmin, xmax, ymin, ymax;
    // modelBox finds the circle through the list. The assertion stops the test when it reports no
    // box, since the four values might then be unset.
    ASSERT_EQ(modelBox(xmin, xmax, ymin, ymax), 1);
    EXPECT_EQ(xmin, -1.0);
    EXPECT_EQ(xmax, 1.0);
    EXPECT_EQ(ymin, -1.0);
    EXPECT_EQ(ymax, 1.0);
}

} // namespace
