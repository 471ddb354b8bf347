// The headless picture of a model: primitives without area draw nothing, the picture's box, and the camera
// fit for directions that cannot be used as given.
#include "model/circ.h"
#include "model/model_extent.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "picture/model_picture.h"
#include "picture/picture_camera.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int W = 64, H = 48;

class ModelPictureTest : public ::testing::Test {
protected:
    void TearDown() override { clearModel(); }

    // The model seen from the default direction of prizma-render, fitted to the given box.
    std::vector<std::uint32_t> picture(const double boxMin[3], const double boxMax[3]) {
        const double view[3] = {0.6, 1.0, -0.8};
        const SnapshotCamera camera = fitSnapshotCamera(boxMin, boxMax, view, true, 30.0, double(W) / H);
        std::vector<std::uint32_t> pixels(W * H);
        EXPECT_EQ(renderModelPicture(camera, W, H, pixels.data(), 4), 1);
        return pixels;
    }
};

// A circle of radius 0 and a quadrilateral whose corners coincide, both tall, inside the view: the picture
// is the one of the real primitives alone, pixel for pixel.
TEST_F(ModelPictureTest, PrimitivesWithoutAreaDrawNothing) {
    Circ& real = *new Circ(false);
    real.radius = 4;
    real.height = 3;
    real.color = 0xFF0000;
    Quad& wall = *new Quad(false); // a segment with a height: a wall, which does show
    wall.vtx[0][0] = wall.vtx[3][0] = -3;
    wall.vtx[1][0] = wall.vtx[2][0] = 3;
    for (auto& corner : wall.vtx)
        corner[1] = -5;
    wall.height = 2;
    const double boxMin[3] = {-6, -6, 0}, boxMax[3] = {6, 6, 8};
    const std::vector<std::uint32_t> alone = picture(boxMin, boxMax);

    Circ& point = *new Circ(true);
    point.cx = 1;
    point.cy = 1;
    point.radius = 0;
    point.height = 5;
    point.color = 0x00FF00;
    Quad& spot = *new Quad(true);
    for (auto& corner : spot.vtx) {
        corner[0] = -1;
        corner[1] = 2;
    }
    spot.height = 5;
    spot.color = 0x0000FF;
    EXPECT_EQ(picture(boxMin, boxMax), alone);

    int red = 0;
    for (std::uint32_t pixel : alone)
        red += (pixel & 0xFFFF) == 0 && pixel != 0 ? 1 : 0;
    EXPECT_GT(red, 50); // the real circle is there to be covered
}

TEST_F(ModelPictureTest, BoxReachesFromTheLowestToTheHighestTop) {
    struct Case {
        double lowest, highest, size, zmin, zmax;
    } cases[] = {
        {0, 2, 5, 0, 5},    // flat and low models: up to the model's size
        {1, 9, 5, 0, 9},    // a tall primitive: up to its top
        {-3, 2, 5, -3, 5},  // a negative height: down to its top, below the base
        {-7, -1, 4, -7, 4}, // all below
    };
    for (const Case& c : cases) {
        const ModelExtent e{-1, 2, 3, 7, c.size, c.lowest, c.highest};
        double boxMin[3], boxMax[3];
        modelPictureBox(e, boxMin, boxMax);
        EXPECT_EQ(boxMin[0], -1);
        EXPECT_EQ(boxMax[0], 2);
        EXPECT_EQ(boxMin[1], 3);
        EXPECT_EQ(boxMax[1], 7);
        EXPECT_EQ(boxMin[2], c.zmin) << c.lowest << " " << c.highest;
        EXPECT_EQ(boxMax[2], c.zmax) << c.lowest << " " << c.highest;
    }
}

bool sameCamera(const SnapshotCamera& a, const SnapshotCamera& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Directions that cannot be used as given look straight down; huge ones are scaled, not overflowed.
TEST_F(ModelPictureTest, CameraFitForAnyDirection) {
    const double boxMin[3] = {0, 0, 0}, boxMax[3] = {4, 3, 4};
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    auto fit = [&](double x, double y, double z) {
        const double view[3] = {x, y, z};
        return fitSnapshotCamera(boxMin, boxMax, view, true, 30.0, 4.0 / 3.0);
    };
    const SnapshotCamera down = fit(0, 0, -1);
    EXPECT_TRUE(sameCamera(fit(0, 0, 0), down));
    EXPECT_TRUE(sameCamera(fit(nan, 0, -1), down));
    EXPECT_TRUE(sameCamera(fit(0, inf, -1), down));
    const SnapshotCamera slanted = fit(0.6, 1.0, -0.8);
    const SnapshotCamera huge = fit(0.6e308, 1.0e308, -0.8e308);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(huge.eye[k], slanted.eye[k], 1e-9);
        EXPECT_NEAR(huge.centre[k], slanted.centre[k], 1e-9);
    }
    EXPECT_NEAR(huge.nearDist, slanted.nearDist, 1e-9);
    EXPECT_NEAR(huge.farDist, slanted.farDist, 1e-9);
}

} // namespace
