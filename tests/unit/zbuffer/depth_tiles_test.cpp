// The coarse look at the depth buffer: a tile answers "above" only when every pixel it holds inside the
// raster is, reads its pixels again only after it was told of a write, and the tiles cut by the raster's
// right and top edges count only their pixels inside it.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "zbuffer/depth_tiles.h"

namespace {

// 20 x 12 pixels: tiles of 8 x 8 make 3 columns (the last 4 pixels wide) and 2 rows (the top one 4 high).
constexpr int kWidth = 20, kHeight = 12;

class Tiles : public ::testing::Test {
protected:
    void SetUp() override { tiles.reset(kWidth, kHeight); }
    std::uint32_t& at(int x, int y) { return depth[static_cast<std::size_t>(y) * kWidth + x]; }
    bool above(int left, int right, int lo, int hi, std::uint32_t bound) {
        return tiles.allAbove(depth.data(), left, right, lo, hi, bound);
    }

    std::vector<std::uint32_t> depth = std::vector<std::uint32_t>(kWidth * kHeight, 50u);
    DepthTiles tiles;
};

TEST_F(Tiles, AboveOnlyWhereEveryPixelIsStrictlyAbove) {
    EXPECT_TRUE(above(0, kWidth - 1, 0, kHeight - 1, 49));
    EXPECT_FALSE(above(0, kWidth - 1, 0, kHeight - 1, 50)); // equal is not above
}

TEST_F(Tiles, ALowPixelInATileCutByTheRasterEdgesKeepsThatTileFromAnsweringAbove) {
    at(19, 11) = 10; // the corner pixel of the top-right tile, 4 x 4 pixels inside the raster
    EXPECT_FALSE(above(0, kWidth - 1, 0, kHeight - 1, 49));
    EXPECT_FALSE(above(16, 16, 8, 8, 49)); // the same tile, asked from another of its pixels
    EXPECT_TRUE(above(0, 15, 0, kHeight - 1, 49));
    EXPECT_TRUE(above(16, kWidth - 1, 0, 7, 49));
}

// Columns and rows beyond the raster are not looked at, however far the question reaches.
TEST_F(Tiles, QuestionsBeyondTheRasterAskOnlyItsPixels) {
    EXPECT_TRUE(above(-30, kWidth + 30, -5, kHeight + 40, 49));
}

// A bound once read stands until the tile is told of a write: pixels raised untold leave the answer as it
// was; once told, the tile reads them again.
TEST_F(Tiles, ATileReadsItsPixelsAgainOnlyAfterAWrite) {
    EXPECT_FALSE(above(0, 7, 0, 7, 60)); // reads the tile: 50
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            at(x, y) = 70;
    EXPECT_FALSE(above(0, 7, 0, 7, 60));
    tiles.written(3, 2, 5);
    EXPECT_TRUE(above(0, 7, 0, 7, 60));
    EXPECT_FALSE(above(0, 8, 0, 7, 60)); // the tile to its right still holds 50
}

// reset forgets every bound: after a clear to lower depths the tiles no longer answer from the old ones.
TEST_F(Tiles, ResetForgetsEveryBound) {
    EXPECT_TRUE(above(0, kWidth - 1, 0, kHeight - 1, 49));
    depth.assign(depth.size(), 5u);
    tiles.reset(kWidth, kHeight);
    EXPECT_FALSE(above(0, kWidth - 1, 0, kHeight - 1, 49));
}

} // namespace
