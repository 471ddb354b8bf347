// Scanning queues of raster polygons: bands of rows, each scanned over every queue in order, give the
// picture and the depths of scanning everything whole and in order, with the blocks of polygons that miss a
// band passed over.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "zbuffer/depth_tiles.h"
#include "zbuffer/queue_scan.h"

namespace {

constexpr int kWidth = 64, kHeight = 48;

// Random triangles and quadrilaterals, many overlapping, at depths from a few values so that equal depths
// meet (where the later polygon wins). Local: small ones whose rows climb from the bottom to the top along
// the queue, as a model's neighbouring solids come, so that most blocks of the queue miss most bands.
void fillQueue(PolygonQueue& queue, unsigned seed, int polygons, bool local = false) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> column(0, kWidth - 1), row(0, kHeight - 1), corners(3, 4), near(-3, 3);
    std::uniform_int_distribution<std::uint32_t> depth(1, 6);
    for (int i = 0; i < polygons; ++i) {
        ZbRasterVertex v[4];
        const int count = corners(rng), x = column(rng), y = i * kHeight / polygons;
        for (int k = 0; k < count; ++k)
            v[k] = local ? ZbRasterVertex{std::clamp(x + near(rng), 0, kWidth - 1),
                                          std::clamp(y + near(rng), 0, kHeight - 1), depth(rng) * 1000000u}
                         : ZbRasterVertex{column(rng), row(rng), depth(rng) * 1000000u};
        queue.add(static_cast<long>(rng() & 0xFFFFFF), v, count);
    }
}

struct Picture {
    std::vector<std::uint32_t> image = std::vector<std::uint32_t>(kWidth * kHeight, 0xBFBFBF);
    std::vector<std::uint32_t> depth = std::vector<std::uint32_t>(kWidth * kHeight, 0);
    DepthTiles tiles;
    ZbScanScratch scratch;

    Picture() { tiles.reset(kWidth, kHeight); }
    ZbScanTarget target() { return {depth.data(), kWidth, kHeight, image.data(), kWidth, kHeight, &tiles}; }
    void scan(const PolygonQueue& queue, int lo = 0, int hi = kHeight - 1) {
        zbScanQueue(queue, target(), lo, hi, scratch);
    }
};

class QueueScan : public ::testing::Test {
protected:
    void SetUp() override {
        fillQueue(queues[0], 7, 1500);
        fillQueue(queues[1], 8, 3000, true);
        fillQueue(queues[2], 9, 700);
        for (const PolygonQueue& q : queues)
            whole.scan(q);
    }

    PolygonQueue queues[3];
    Picture whole; // the queues scanned whole, one after the other
};

TEST_F(QueueScan, BandsScannedOneAfterTheOtherGiveThePictureOfWholeScans) {
    std::vector<int> everyTileRow; // bounds: band k is rows bounds[k] .. bounds[k + 1] - 1
    for (int y = 0; y < kHeight; y += DepthTiles::TILE_ROWS)
        everyTileRow.push_back(y);
    everyTileRow.push_back(kHeight);
    const std::vector<int> cuts[] = {
        {0, kHeight}, {0, 8, kHeight},        {0, 24, 40, kHeight},
        everyTileRow, {0, 5, 6, 29, kHeight}, // bands off the tile rows, which scan without the tiles
    };
    for (const std::vector<int>& bounds : cuts) {
        for (const bool topFirst : {false, true}) { // bands are independent: any order gives the picture
            Picture p;
            for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
                const std::size_t band = topFirst ? bounds.size() - 2 - k : k;
                for (const PolygonQueue& q : queues)
                    p.scan(q, bounds[band], bounds[band + 1] - 1);
            }
            EXPECT_EQ(p.image, whole.image) << bounds.size() - 1 << " bands, top first " << topFirst;
            EXPECT_EQ(p.depth, whole.depth) << bounds.size() - 1 << " bands, top first " << topFirst;
        }
    }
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
    zbScanQueue(queue, target, 0, kHeight - 1, picture.scratch);
    EXPECT_EQ(picture.image[16 * kWidth + 25], 0x445566u);
    EXPECT_EQ(picture.depth[16 * kWidth + 25], far);
    EXPECT_EQ(picture.image[15 * kWidth + 25], 0x112233u);
}
