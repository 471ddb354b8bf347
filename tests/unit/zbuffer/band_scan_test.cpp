// The band scan: numbered queues gathered by several threads, published in any order, scanned band by band
// by every thread give the picture and the depths of scanning the queues whole, one after the other, for
// any number of threads, bands and queues out at once.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "zbuffer/band_scan.h"
#include "zbuffer/depth_tiles.h"
#include "zbuffer/queue_scan.h"

namespace {

constexpr int kWidth = 90, kHeight = 70;
constexpr std::size_t kQueues = 40;

struct Polygon {
    long color;
    int count;
    ZbRasterVertex v[4];
};

// Queue n's polygons: overlapping triangles and quadrilaterals at a few depths (equal depths meet, where the
// later polygon wins), some large, most small and near each other.
std::vector<std::vector<Polygon>> makePolygons() {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> column(0, kWidth - 1), row(0, kHeight - 1), corners(3, 4), near(-4, 4),
        length(0, 300);
    std::uniform_int_distribution<std::uint32_t> depth(1, 5);
    std::vector<std::vector<Polygon>> queues(kQueues);
    for (std::vector<Polygon>& q : queues) {
        q.resize(static_cast<std::size_t>(length(rng)));
        for (Polygon& p : q) {
            p.color = static_cast<long>(rng() & 0xFFFFFF);
            p.count = corners(rng);
            const bool large = rng() % 8 == 0;
            const int x = column(rng), y = row(rng);
            for (int k = 0; k < p.count; ++k)
                p.v[k] =
                    large ? ZbRasterVertex{column(rng), row(rng), depth(rng) * 1000000u}
                          : ZbRasterVertex{std::clamp(x + near(rng), 0, kWidth - 1),
                                           std::clamp(y + near(rng), 0, kHeight - 1), depth(rng) * 1000000u};
        }
    }
    return queues;
}

struct Picture {
    std::vector<std::uint32_t> image = std::vector<std::uint32_t>(kWidth * kHeight, 0xBFBFBF);
    std::vector<std::uint32_t> depth = std::vector<std::uint32_t>(kWidth * kHeight, 0);
    DepthTiles tiles;

    Picture() { tiles.reset(kWidth, kHeight); }
    ZbScanTarget target() { return {depth.data(), kWidth, kHeight, image.data(), kWidth, kHeight, &tiles}; }
};

void fill(PolygonQueue& queue, const std::vector<Polygon>& polygons) {
    for (const Polygon& p : polygons)
        queue.add(p.color, p.v, p.count);
}

TEST(BandScan, QueuesGatheredOnManyThreadsInAnyOrderDrawThePictureOfWholeScansInOrder) {
    const std::vector<std::vector<Polygon>> polygons = makePolygons();
    Picture whole;
    ZbScanScratch scratch;
    for (const std::vector<Polygon>& q : polygons) {
        PolygonQueue queue;
        fill(queue, q);
        zbScanQueue(queue, whole.target(), 0, kHeight - 1, scratch);
    }
    const struct {
        int threads, bands, slots;
    } cases[] = {{1, 1, 1}, {1, 4, 2}, {2, 8, 4}, {4, 3, 1}, {4, 100, 2}, {8, 16, 3}, {6, 5, 24}};
    for (const auto& c : cases) {
        Picture p;
        BandScan scan;
        ASSERT_TRUE(scan.open(p.target(), c.bands, c.slots));
        scan.close(); // the limit bounds the queues
        const auto gatherAndScan = [&scan, &polygons](unsigned seed) {
            std::mt19937 rng(seed);
            std::size_t n;
            while (PolygonQueue* queue = scan.take(kQueues, n)) {
                fill(*queue, polygons[n]);
                if (rng() % 3 == 0) // now and then late: later numbers are published first
                    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 300));
                scan.publish(n);
            }
            scan.finish();
        };
        std::vector<std::thread> others;
        for (int t = 1; t < c.threads; ++t)
            others.emplace_back(gatherAndScan, 100u + t);
        gatherAndScan(100u);
        for (std::thread& t : others)
            t.join();
        scan.shut();
        EXPECT_EQ(p.image, whole.image) << c.threads << " threads, " << c.bands << " bands, " << c.slots;
        EXPECT_EQ(p.depth, whole.depth) << c.threads << " threads, " << c.bands << " bands, " << c.slots;
    }
}

// Settling scans every queue published so far, and no more: the one still being gathered is left alone.
TEST(BandScan, SettleScansWhatIsPublishedAndLeavesTheRest) {
    const std::vector<std::vector<Polygon>> polygons = makePolygons();
    Picture p, expected;
    ZbScanScratch scratch;
    BandScan scan;
    ASSERT_TRUE(scan.open(p.target(), 6, 3));
    std::size_t n;
    for (std::size_t k = 0; k < 2; ++k) {
        PolygonQueue* queue = scan.take(SIZE_MAX, n);
        ASSERT_EQ(n, k);
        fill(*queue, polygons[k]);
        scan.publish(n);
        zbScanQueue(*queue, expected.target(), 0, kHeight - 1, scratch);
    }
    PolygonQueue* open = scan.take(SIZE_MAX, n);
    fill(*open, polygons[2]);
    scan.settle();
    EXPECT_EQ(p.image, expected.image);
    EXPECT_EQ(p.depth, expected.depth);
    scan.publish(n);
    scan.close();
    scan.finish();
    scan.shut();
    zbScanQueue(*open, expected.target(), 0, kHeight - 1, scratch);
    EXPECT_EQ(p.image, expected.image);
}

} // namespace
