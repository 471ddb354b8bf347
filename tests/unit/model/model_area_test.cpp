// The bases' areas, and whether a model has any: circles by their radius, quadrilaterals by the two triangles
// they are cut into (a bow-tie counts both halves), and bases of no area (a point, a line, NaN).
#include "model/circ.h"
#include "model/model_area.h"
#include "model/model_list.h"
#include "model/quad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

Circ& circle(double r) {
    Circ& c = *new Circ(false);
    c.cx = c.cy = 3.0;
    c.radius = r;
    return c;
}

Quad& quad(const double (&corners)[4][2]) {
    Quad& q = *new Quad(false);
    for (int i = 0; i < 4; ++i) {
        q.vtx[i][0] = corners[i][0];
        q.vtx[i][1] = corners[i][1];
    }
    return q;
}

class ModelArea : public ::testing::Test {
protected:
    void TearDown() override { clearModel(); }
};

TEST_F(ModelArea, OfEachKindOfBase) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(prmBaseArea(circle(2.0)), 4.0 * M_PI);
    EXPECT_DOUBLE_EQ(prmBaseArea(circle(-1.0)), M_PI) << "a negative radius draws a circle all the same";
    EXPECT_EQ(prmBaseArea(circle(0.0)), 0.0);
    EXPECT_EQ(prmBaseArea(circle(nan)), 0.0);
    EXPECT_DOUBLE_EQ(prmBaseArea(quad({{0, 0}, {4, 0}, {4, 3}, {0, 3}})), 12.0);
    EXPECT_DOUBLE_EQ(prmBaseArea(quad({{0, 0}, {0, 3}, {4, 3}, {4, 0}})), 12.0) << "clockwise";
    EXPECT_DOUBLE_EQ(prmBaseArea(quad({{0, 0}, {4, 0}, {1, 1}, {0, 4}})), 4.0) << "an arrowhead: 2 + 2";
    // a bow-tie crossing at (2, 1): two triangles of 2 each, though its signed area is 0
    EXPECT_DOUBLE_EQ(prmBaseArea(quad({{0, 0}, {4, 2}, {4, 0}, {0, 2}})), 4.0);
    EXPECT_EQ(prmBaseArea(quad({{0, 0}, {1, 1}, {2, 2}, {3, 3}})), 0.0) << "corners on a line";
    EXPECT_EQ(prmBaseArea(quad({{2, 2}, {2, 2}, {2, 2}, {2, 2}})), 0.0) << "corners that coincide";
}

TEST_F(ModelArea, OfTheModel) {
    EXPECT_FALSE(modelHasArea()) << "no model";
    circle(0.0);
    quad({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    EXPECT_FALSE(modelHasArea());
    circle(0.5);
    EXPECT_TRUE(modelHasArea()) << "one primitive with area is enough";
}

} // namespace
