// The large-model view's still frames of the grid, pinned bit for bit: each view's picture and depth
// buffer are hashed and compared with the values these frames have always had. Whatever makes the frames
// drawn while a button is held cheaper must leave every one of them as it is.
#include <cstdint>

#include <gtest/gtest.h>

#include "model/model_list.h"
#include "picture/model_picture.h"
#include "unit/glview/grid_views.h"

namespace {

using namespace grid_views;

struct Pinned {
    std::uint64_t image, depth;
};

// By the views of kViews, in order.
constexpr Pinned kPinned[] = {
    {0x732990f43180052eull, 0xf0bbdfdaa06bca18ull}, // top
    {0xe62ac4d4411d020dull, 0x707afec3e85aecf5ull}, // oblique
    {0x95eb9db911de7242ull, 0xb948026d2085ba77ull}, // turned
    {0x04f768e7bf488007ull, 0x77d74f4d94cc0cb3ull}, // low
    {0xf42c75036ca471b5ull, 0xfc8247841aee9925ull}, // below
    {0x518389f0ee33a8beull, 0x751fd87010d681f0ull}, // far
    {0x56956d23b2f66456ull, 0x2a60088d96fa64f5ull}, // near
};
static_assert(sizeof kPinned / sizeof kPinned[0] == sizeof kViews / sizeof kViews[0], "a pin for each view");

TEST(ViewFrameHashes, StillFramesOfTheGrid) {
    buildGrid();
    for (std::size_t i = 0; i < sizeof kViews / sizeof kViews[0]; ++i) {
        Frame still;
        still.draw(kViews[i], false);
        const std::uint64_t image = pictureHash(still.pixels.data(), still.pixels.size());
        const std::uint64_t depth = pictureHash(
            still.raster.depth, static_cast<std::size_t>(still.raster.depthWidth) * still.raster.depthHeight);
        EXPECT_EQ(image, kPinned[i].image) << kViews[i].name;
        EXPECT_EQ(depth, kPinned[i].depth) << kViews[i].name;
    }
    clearModel();
}

} // namespace
