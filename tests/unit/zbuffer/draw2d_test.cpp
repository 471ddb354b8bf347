// The primitives' figures on the 2D canvas, in world coordinates: outlines with control-point marks, and
// fills.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "canvas2d/canvas2d.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"

namespace {

constexpr std::uint32_t kPaper = 0x000000, kInk = 0xFFFFFF;

class Draw2D : public ::testing::Test {
protected:
    void SetUp() override {
        image.assign(static_cast<std::size_t>(kSize) * kSize, kPaper);
        canvas = c2dCreate(image.data(), kSize, kSize);
        c2dActivate(canvas);
        c2dWindow(-10, 10, -10, 10); // one world unit per pixel, world origin at pixel (10, 10)
        c2dForeground(kInk);
    }
    void TearDown() override {
        c2dKill(canvas);
        clearModel();
    }
    bool ink(double wx, double wy) const {
        int px, py;
        c2dWorldToPixel(wx, wy, &px, &py);
        return image[static_cast<std::size_t>(py) * kSize + px] == kInk;
    }
    int inkCount() const {
        int n = 0;
        for (std::uint32_t c : image)
            n += c == kInk;
        return n;
    }
    static constexpr int kSize = 21;
    std::vector<std::uint32_t> image;
    Canvas2D* canvas = nullptr;
};

TEST_F(Draw2D, CircleOutlineIsItsRimWithFourMarks) {
    Circ* c = new Circ(false);
    c->radius = 5;
    c->drawOutline2D();
    EXPECT_TRUE(ink(5, 0)); // control points on the rim
    EXPECT_TRUE(ink(0, 5));
    EXPECT_TRUE(ink(-5, 0));
    EXPECT_TRUE(ink(0, -5));
    EXPECT_TRUE(ink(8, 3));   // corner of the 7 x 7 mark around (5, 0)
    EXPECT_TRUE(ink(-3, -8)); // corner of the mark around (0, -5)
    EXPECT_FALSE(ink(0, 0));  // an outline, not a disc
}

TEST_F(Draw2D, CircleFillIsTheWholeDisc) {
    Circ* c = new Circ(false);
    c->radius = 5;
    c->cx = 2;
    c->drawFilled2D();
    EXPECT_TRUE(ink(2, 0));
    EXPECT_TRUE(ink(6, 0));
    EXPECT_TRUE(ink(2, 4));
    EXPECT_FALSE(ink(6, 4)); // inside the bounding square, outside the disc
    EXPECT_NEAR(inkCount(), 3.14159 * 25, 12);
}

TEST_F(Draw2D, QuadOutlineClosesAndMarksEveryCorner) {
    Quad* q = new Quad(false);
    const double corners[4][2] = {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}};
    for (int i = 0; i < 4; ++i)
        q->setVertex(i, corners[i][0], corners[i][1]);
    q->drawOutline2D();
    EXPECT_TRUE(ink(0, -6));  // side 0
    EXPECT_TRUE(ink(-6, 0));  // side 3, back to corner 0
    EXPECT_TRUE(ink(9, 9));   // corner of the mark around (6, 6)
    EXPECT_TRUE(ink(-9, -3)); // left edge of the mark around (-6, -6)
    EXPECT_FALSE(ink(0, 0));
}

TEST_F(Draw2D, QuadFillCoversItsInside) {
    Quad* q = new Quad(false);
    const double corners[4][2] = {{-6, -6}, {6, -6}, {0, 0}, {-6, 6}}; // concave: the notch stays empty
    for (int i = 0; i < 4; ++i)
        q->setVertex(i, corners[i][0], corners[i][1]);
    q->drawFilled2D();
    EXPECT_TRUE(ink(-4, 0));
    EXPECT_TRUE(ink(0, -4));
    EXPECT_FALSE(ink(3, 3)); // in the notch
    EXPECT_FALSE(ink(7, 0));
}

} // namespace
