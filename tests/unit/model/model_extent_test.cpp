// Whether a model can be set up for viewing: finite shapes within +-1e15, and a box of some extent in single
// precision. Each case builds a small model and names the fault it must have, if any; the range check alone
// finds the same faults except the missing extent.
#include "model/circ.h"
#include "model/model_extent.h"
#include "model/model_list.h"
#include "model/quad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

const double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
const double INF = std::numeric_limits<double>::infinity();

Circ& circle(double cx, double cy, double r, double height = 0.0) {
    Circ& c = *new Circ(false);
    c.cx = cx;
    c.cy = cy;
    c.radius = r;
    c.height = height;
    return c;
}

Quad& quad(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    Quad& q = *new Quad(false);
    const double corners[4][2] = {{x0, y0}, {x1, y1}, {x2, y2}, {x3, y3}};
    for (int i = 0; i < 4; ++i) {
        q.vtx[i][0] = corners[i][0];
        q.vtx[i][1] = corners[i][1];
    }
    return q;
}

const char* const OUT_OF_RANGE = "a primitive lies beyond +-1e15 or is not made of finite numbers";
const char* const HEIGHT = "a primitive's height lies beyond +-1e15";
const char* const NO_EXTENT =
    "the model has no extent: its primitives lie on one point, or too close together to be "
    "told apart at their distance from the origin";

struct ExtentCase {
    const char* name;
    std::function<void()> build;
    const char* fault; // null: the model can be viewed
};

class ModelExtentTest : public ::testing::TestWithParam<ExtentCase> {
protected:
    void TearDown() override { clearModel(); }
};

TEST_P(ModelExtentTest, FaultOrNone) {
    GetParam().build();
    ModelExtent extent;
    const char* fault = modelExtentFault(extent);
    EXPECT_STREQ(fault, GetParam().fault);
    // the range alone: every fault but the missing extent, in the same words
    const bool noExtent = fault && std::string(fault) == NO_EXTENT;
    EXPECT_STREQ(modelRangeFault(), noExtent ? nullptr : GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModelExtentTest,
    ::testing::Values(ExtentCase{"Empty", [] {}, "the model has no primitives"},
                      ExtentCase{"UnitCircle", [] { circle(0, 0, 1); }, nullptr},
                      // the limit itself is allowed, anything past it is not
                      ExtentCase{"AtTheLimit", [] { circle(1e15 - 1, 0, 1, 1e15); }, nullptr},
                      ExtentCase{"JustPastTheLimit", [] { circle(1e15, 0, 1); }, OUT_OF_RANGE},
                      ExtentCase{"HugeRadius", [] { circle(0, 0, 1e300); }, OUT_OF_RANGE},
                      ExtentCase{"BoxOverflowsToInfinity", [] { circle(1e308, 0, 1e308); }, OUT_OF_RANGE},
                      ExtentCase{"QuadCornerFarOut", [] { quad(0, 0, -1e308, 0, 1, 1, 0, 1); }, OUT_OF_RANGE},
                      ExtentCase{"InfiniteCorner", [] { quad(0, 0, 1, 0, 1, INF, 0, 1); }, OUT_OF_RANGE},
                      // a NaN behind a good primitive: the union of boxes would not show it
                      ExtentCase{"NanInTheSecondPrimitive",
                                 [] {
                                     circle(0, 0, 1);
                                     circle(NAN_VALUE, 0, 1);
                                 },
                                 OUT_OF_RANGE},
                      ExtentCase{"NegativeRadius",
                                 [] {
                                     circle(0, 0, 1);
                                     circle(5, 5, -1);
                                 },
                                 "a primitive's box is inside out (a circle of negative radius)"},
                      ExtentCase{"TallTower", [] { circle(0, 0, 1, 2e15); }, HEIGHT},
                      ExtentCase{"DeepPit", [] { circle(0, 0, 1, -1e16); }, HEIGHT},
                      ExtentCase{"NanHeight", [] { circle(0, 0, 1, NAN_VALUE); }, HEIGHT},
                      ExtentCase{"NegativeHeightInRange", [] { circle(0, 0, 1, -5); }, nullptr},
                      // the model's box must have some extent
                      ExtentCase{"OnePoint", [] { circle(3, 4, 0, 2); }, NO_EXTENT},
                      ExtentCase{"QuadOfOnePoint", [] { quad(2, 2, 2, 2, 2, 2, 2, 2); }, NO_EXTENT},
                      ExtentCase{"PointsOnOneSpot",
                                 [] {
                                     circle(1, 1, 0);
                                     quad(1, 1, 1, 1, 1, 1, 1, 1);
                                 },
                                 NO_EXTENT},
                      ExtentCase{"ASegmentHasExtent", [] { quad(0, 0, 4, 0, 4, 0, 0, 0); }, nullptr},
                      ExtentCase{"DegenerateBesideARealOne",
                                 [] {
                                     circle(0, 0, 0);
                                     circle(5, 0, 1);
                                 },
                                 nullptr},
                      ExtentCase{"BelowTheSmallestSize", [] { circle(0, 0, 4e-16); }, NO_EXTENT},
                      ExtentCase{"SmallestSize", [] { circle(0, 0, 1e-15); }, nullptr},
                      // lost in single precision: 1e7 + 0.1 is 1e7 as a float
                      ExtentCase{"TinyFarFromTheOrigin", [] { circle(1e7, 1e7, 0.05); }, NO_EXTENT},
                      ExtentCase{"SmallNearTheOrigin", [] { circle(10, 10, 0.05); }, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The extent of a model that can be viewed: its box, size and the range of its heights.
TEST(ModelExtent, BoxSizeAndHeights) {
    circle(0, 0, 1, 3);
    quad(2, -1, 6, -1, 6, 2, 2, 2).height = -2;
    ModelExtent e;
    ASSERT_EQ(modelExtentFault(e), nullptr);
    EXPECT_EQ(e.xmin, -1);
    EXPECT_EQ(e.xmax, 6);
    EXPECT_EQ(e.ymin, -1);
    EXPECT_EQ(e.ymax, 2);
    EXPECT_EQ(e.size, 7);
    EXPECT_EQ(e.lowest, -2);
    EXPECT_EQ(e.highest, 3);
    EXPECT_EQ(modelLength(), 2) << "the count the check's walk noted";
    clearModel();
}

} // namespace
