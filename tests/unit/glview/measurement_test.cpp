// Measuring between two ground points: the texts after each point, the decimals and signs, a third point
// starting anew, and leaving forgetting a first point.
#include "glview/measurement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFirst = " Distancia: clique o primeiro ponto ";
const std::string kSecond = " Distancia: clique o segundo ponto ";

struct DistanceCase {
    const char* name;
    double x0, y0, x1, y1;
    const char* text;
};

// dx and dy run from the first point to the second; each value is rounded to two decimals.
const DistanceCase kDistances[] = {
    {"ThreeFourFive", 1, 2, 4, 6, " Distancia: 5.00 (dx 3.00, dy 4.00) "},
    {"BackwardsGivesNegativeSteps", 4, 6, 1, 2, " Distancia: 5.00 (dx -3.00, dy -4.00) "},
    {"SamePointIsZero", 7.5, -2, 7.5, -2, " Distancia: 0.00 (dx 0.00, dy 0.00) "},
    {"TinyNegativeShowsNoMinusZero", 0, 0, -0.004, 0.001, " Distancia: 0.00 (dx 0.00, dy 0.00) "},
    {"RoundsToTwoDecimals", 0, 0, 1.005001, -2.3349, " Distancia: 2.54 (dx 1.01, dy -2.33) "},
    {"LargeModel", -1e6, 0, 1e6, 0, " Distancia: 2000000.00 (dx 2000000.00, dy 0.00) "},
};

class MeasureDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(MeasureDistance, SecondPointGivesTheDistance) {
    const DistanceCase& c = GetParam();
    Measurement m;
    m.Arm();
    EXPECT_EQ(m.Prompt(), kFirst);
    EXPECT_EQ(m.AddPoint(c.x0, c.y0), kSecond);
    EXPECT_EQ(m.AddPoint(c.x1, c.y1), std::string(c.text));
    EXPECT_TRUE(m.IsArmed());
}

INSTANTIATE_TEST_SUITE_P(Cases, MeasureDistance, ::testing::ValuesIn(kDistances),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Measurement, ThirdPointStartsANewMeasurement) {
    Measurement m;
    m.Arm();
    m.AddPoint(0, 0);
    m.AddPoint(3, 4);
    EXPECT_EQ(m.AddPoint(10, 10), kSecond);
    EXPECT_EQ(std::string(m.AddPoint(10, 12)), " Distancia: 2.00 (dx 0.00, dy 2.00) ");
}

TEST(Measurement, LeavingForgetsTheFirstPoint) {
    Measurement m;
    EXPECT_FALSE(m.IsArmed());
    m.Arm();
    m.AddPoint(100, 100);
    m.Leave();
    EXPECT_FALSE(m.IsArmed());
    m.Arm();
    EXPECT_EQ(m.AddPoint(1, 1), kSecond) << "the point before leaving still counted";
    EXPECT_EQ(std::string(m.AddPoint(1, 2)), " Distancia: 1.00 (dx 0.00, dy 1.00) ");
}

TEST(Measurement, ArmingAgainStartsOver) {
    Measurement m;
    m.Arm();
    m.AddPoint(5, 5);
    m.Arm();
    EXPECT_EQ(m.AddPoint(0, 0), kSecond);
}

// What the view draws: the first point alone, both after the second, the new first point alone after a
// third; nothing once measuring ends.
TEST(Measurement, KeepsThePointsToDraw) {
    Measurement m;
    m.Arm();
    EXPECT_EQ(m.PointCount(), 0);
    m.AddPoint(1, 2);
    ASSERT_EQ(m.PointCount(), 1);
    EXPECT_EQ(m.PointX(0), 1);
    EXPECT_EQ(m.PointY(0), 2);
    m.AddPoint(4, 6);
    ASSERT_EQ(m.PointCount(), 2);
    EXPECT_EQ(m.PointX(1), 4);
    EXPECT_EQ(m.PointY(1), 6);
    m.AddPoint(-3, 5);
    ASSERT_EQ(m.PointCount(), 1);
    EXPECT_EQ(m.PointX(0), -3);
    EXPECT_EQ(m.PointY(0), 5);
    m.Leave();
    EXPECT_EQ(m.PointCount(), 0);
}

} // namespace
