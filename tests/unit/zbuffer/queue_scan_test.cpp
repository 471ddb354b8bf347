// Scanning queues of raster polygons: a scan told to stop leaves the rest of its queue, and that rest scanned
// later, alone or followed by another queue and cut into slabs of rows, gives the picture and the depths of
// scanning everything whole and in order.
#include <atomic>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "zbuffer/depth_tiles.h"
#include "zbuffer/queue_scan.h"

namespace {

constexpr int kWidth = 64, kHeight = 48;

// Random triangles and quadrilaterals, many overlapping, at depths from a few values so that equal depths
// meet (where the later polygon wins).
void fillQueue(PolygonQueue& queue, unsigned seed, int polygons) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> column(0, kWidth - 1), row(0, kHeight - 1), corners(3, 4);
    std::uniform_int_distribution<std::uint32_t> depth(1, 6);
    for (int i = 0; i < polygons; ++i) {
        ZbRasterVertex v[4];
        const int count = corners(rng);
        for (int k = 0; k < count; ++k)
            v[k] = {column(rng), row(rng), depth(rng) * 1000000u};
        queue.add(static_cast<long>(rng() & 0xFFFFFF), v, count);
    }
}

// The part of the queue from polygon entry on.
ZbQueuePart partFrom(const PolygonQueue& queue, std::size_t entry) {
    ZbQueuePart part{&queue, entry, 0};
    for (const PolygonQueue::Entry* e = queue.begin(); e < queue.begin() + entry; ++e)
        part.vertex += static_cast<std::size_t>(e->count);
    return part;
}

struct Picture {
    std::vector<std::uint32_t> image = std::vector<std::uint32_t>(kWidth * kHeight, 0xBFBFBF);
    std::vector<std::uint32_t> depth = std::vector<std::uint32_t>(kWidth * kHeight, 0);
    DepthTiles tiles;
    ZbScanScratch scratch;

    Picture() { tiles.reset(kWidth, kHeight); }
    ZbScanTarget target() { return {depth.data(), kWidth, kHeight, image.data(), kWidth, kHeight, &tiles}; }
    ZbQueuePart scan(const ZbQueuePart& part, int lo = 0, int hi = kHeight - 1,
                     const std::atomic<bool>* stop = nullptr) {
        return zbScanQueue(part, target(), lo, hi, scratch, stop);
    }
};

class QueueScan : public ::testing::Test {
protected:
    void SetUp() override {
        fillQueue(first, 7, 1500);
        fillQueue(second, 8, 700);
        whole.scan({&first});
        whole.scan({&second});
    }

    PolygonQueue first, second;
    Picture whole; // both queues scanned whole, one after the other
};

TEST_F(QueueScan, AScanToldToStopBeforeItBeginsLeavesEverythingAndDrawsNothing) {
    Picture p;
    const std::atomic<bool> stop{true};
    const ZbQueuePart left = p.scan(partFrom(first, 300), 0, kHeight - 1, &stop);
    EXPECT_EQ(left.entry, 300u);
    EXPECT_EQ(left.vertex, partFrom(first, 300).vertex);
    EXPECT_EQ(p.image, Picture().image);
    EXPECT_EQ(p.depth, Picture().depth);
}

TEST_F(QueueScan, AScanNotToldToStopLeavesNothing) {
    Picture p;
    const std::atomic<bool> stop{false};
    const ZbQueuePart left = p.scan({&first}, 0, kHeight - 1, &stop);
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(left.vertex, partFrom(first, first.size()).vertex);
}

// The queue's first polygons scanned whole (as by a helper stopped there), then the rest of it and the
// second queue in slabs, each slab taking the two parts in order.
TEST_F(QueueScan, TheRestOfAQueueAndTheNextInSlabsFinishThePictureOfWholeScans) {
    for (const std::size_t stopAt : {std::size_t{0}, std::size_t{1}, std::size_t{256}, std::size_t{777},
                                     first.size() - 1, first.size()}) {
        PolygonQueue before;
        const ZbRasterVertex* v = first.vertices();
        for (const PolygonQueue::Entry* e = first.begin(); e < first.begin() + stopAt; v += e++->count)
            before.add(static_cast<long>(e->color), v, e->count);
        Picture p;
        p.scan({&before});
        const ZbQueuePart parts[2] = {partFrom(first, stopAt), {&second}};
        int bounds[9];
        const int slabs = zbSplitRows(parts, 2, kHeight, 1, 8, bounds);
        ASSERT_GT(slabs, 1) << "stopped at " << stopAt;
        ASSERT_EQ(bounds[0], 0);
        ASSERT_EQ(bounds[slabs], kHeight);
        for (int k = 0; k < slabs; ++k) {
            ASSERT_LT(bounds[k], bounds[k + 1]);
            ASSERT_EQ(bounds[k] % DepthTiles::TILE_ROWS, 0);
            for (const ZbQueuePart& part : parts)
                p.scan(part, bounds[k], bounds[k + 1] - 1);
        }
        EXPECT_EQ(p.image, whole.image) << "stopped at " << stopAt;
        EXPECT_EQ(p.depth, whole.depth) << "stopped at " << stopAt;
    }
}

TEST_F(QueueScan, TooLittleWorkIsOneSlabOfAllRows) {
    const ZbQueuePart parts[1] = {partFrom(first, first.size() - 2)};
    int bounds[9];
    ASSERT_EQ(zbSplitRows(parts, 1, kHeight, 1000000, 8, bounds), 1);
    EXPECT_EQ(bounds[0], 0);
    EXPECT_EQ(bounds[1], kHeight);
}

} // namespace

// With vertices in fractions of a pixel a polygon covers the rows above its lowest vertex up to its highest.
// Here the far polygon's only row is the first of a tile row that nothing has written yet, just above a
// tile row the near one fills: asking the tiles about the wrong rows would skip it as hidden.
TEST(QueueScanSubpixel, APolygonWhoseOnlyRowBeginsATileRowIsNotTakenForHidden) {
    constexpr int kBits = 4, kOne = 1 << kBits;
    Picture picture;
    ZbScanTarget target = picture.target();
    target.subpixelBits = kBits;
    PolygonQueue queue;
    const std::uint32_t near = 5000000u, far = 1000000u;
    // rows 8 .. 15, one tile row, every column
    const ZbRasterVertex fill[4] = {{-kOne, 7 * kOne + kOne / 2, near},
                                    {kWidth * kOne, 7 * kOne + kOne / 2, near},
                                    {kWidth * kOne, 15 * kOne + 3 * kOne / 4, near},
                                    {-kOne, 15 * kOne + 3 * kOne / 4, near}};
    // row 16 alone, columns about 21 .. 30
    const ZbRasterVertex thin[4] = {{20 * kOne, 15 * kOne + kOne / 4, far},
                                    {30 * kOne, 15 * kOne + kOne / 4, far},
                                    {30 * kOne, 16 * kOne + kOne / 2, far},
                                    {20 * kOne, 16 * kOne + kOne / 2, far}};
    queue.add(0x112233, fill, 4, kBits);
    queue.add(0x445566, thin, 4, kBits);
    zbScanQueue({&queue}, target, 0, kHeight - 1, picture.scratch);
    EXPECT_EQ(picture.image[16 * kWidth + 25], 0x445566u);
    EXPECT_EQ(picture.depth[16 * kWidth + 25], far);
    EXPECT_EQ(picture.image[15 * kWidth + 25], 0x112233u);
}
