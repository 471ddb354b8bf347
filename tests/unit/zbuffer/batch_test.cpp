// Batches and the facet shortcuts: a polygon left out because its corners lie in one row or one column
// would have drawn nothing; a batch draws what drawing at once draws, with the same canvas calls while they
// are watched, only at its (outermost) end, and not at all when the raster changed meanwhile.
#include <algorithm>
#include <limits>
#include <random>

#include "unit/zbuffer/raster_fixture.h"
#include "zbuffer/batch.h"
#include "zbuffer/facets.h"
#include "zbuffer/polygon_scan.h"
#include "zbuffer/raster_rules.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000;

// The whole depth buffer.
std::vector<std::uint32_t> depths() {
    return std::vector<std::uint32_t>(zbDepthBuffer, zbDepthBuffer + prjWidth * prjHeight);
}

// Random polygons of 3 to 6 raster vertices in one column (or one row) never write a depth or a pixel,
// whatever their rows (columns) and depths: the scan itself, without the shortcut, is asked.
TEST_F(TinyRaster, PolygonsInOneColumnOrOneRowCoverNothing) {
    open(16, 16);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> cell(0, 15), corners(3, 6);
    std::uniform_int_distribution<std::uint32_t> depth(0, 4294967294u);
    const ZbScanTarget target = zbBufferTarget();
    EdgeRecord edges[7];
    Crossing crossings[7];
    for (int trial = 0; trial < 4000; ++trial) {
        const bool column = trial % 2 == 0;
        const int fixed = cell(rng), n = corners(rng);
        ZbRasterVertex v[6];
        for (int i = 0; i < n; ++i)
            v[i] = column ? ZbRasterVertex{fixed, cell(rng), depth(rng)}
                          : ZbRasterVertex{cell(rng), fixed, depth(rng)};
        ASSERT_FALSE(zbMayCover(zbBoundsOf(v, n, 0)));
        zbScanPolygon(v, n, kRed, 0, 15, edges, crossings, target);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(depths(), std::vector<std::uint32_t>(16 * 16, 0u));
}

TEST_F(TinyRaster, FacetShortcutTellsWhichFacetsCanShow) {
    open(11, 11);
    prjLoadIdentity();
    // raster k is NDC -1 + k / 5; corners 0..3 a 2 x 2 square, 4 and 5 in column 0, 6 in the row of 0 and
    // 1, 7 outside
    const double x[8] = {-0.6, -0.2, -0.2, -0.6, -1.0, -1.0, 0.6, 1.2};
    const double y[8] = {-0.6, -0.6, -0.2, -0.2, -0.4, 0.4, -0.6, 0.0};
    const double z[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    ZbCornerSet set;
    zbProjectCorners(zbSnapshotRaster(), set, 0, 8, x, y, z);
    struct Case {
        const char* what;
        std::vector<int> corners;
        bool mayShow;
    };
    const Case cases[] = {
        {"a square two columns and two rows wide", {0, 1, 2, 3}, true},
        {"a triangle over two rows and two columns", {0, 1, 2}, true},
        {"corners in one column", {4, 5, 4}, false},
        {"corners in one row", {0, 1, 6}, false},
        {"a corner outside the cube", {0, 1, 7}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            zbFacetMayShow(zbSnapshotRaster(), set, c.corners.data(), static_cast<int>(c.corners.size())),
            c.mayShow)
            << c.what;
    EXPECT_FALSE(zbCornersMayShow(zbSnapshotRaster(), set, 4, 2)); // corners 4 and 5: one column
    EXPECT_TRUE(zbCornersMayShow(zbSnapshotRaster(), set, 0, 4));
    // while an observer watches, every facet goes through (it must see all of them)
    zbSetPolygonObserver([](void*, long, int, const double*) {}, nullptr);
    const int outside[3] = {0, 1, 7};
    EXPECT_TRUE(zbFacetMayShow(zbSnapshotRaster(), set, outside, 3));
    zbSetPolygonObserver(nullptr, nullptr);
}

// The projected corners are where prjTransformPoint and prjToRaster put them, NaN and far-away points
// included, two at a time or one by one.
TEST_F(TinyRaster, CornersLandWhereTheProjectionPutsThem) {
    open(37, 23);
    prjLoadIdentity();
    prjLookAt(1, -7, 5, 0, 0, 0, 0, 0, 1);
    prjPerspective(2, 2, 20);
    prjParallel(-1.3, 1.1, -0.8, 0.9, 2, 20);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> coord(-6, 6);
    double x[9], y[9], z[9];
    for (int i = 0; i < 9; ++i) {
        x[i] = coord(rng);
        y[i] = coord(rng);
        z[i] = coord(rng);
    }
    x[3] = std::numeric_limits<double>::quiet_NaN();
    x[4] = 1e300;
    x[5] = 1;
    y[5] = -7;
    z[5] = 5; // the eye: w = 0
    ZbCornerSet set;
    zbProjectCorners(zbSnapshotRaster(), set, 1, 9, x, y, z);
    for (int i = 0; i < 9; ++i) {
        double nx = x[i], ny = y[i], nz = z[i];
        prjTransformPoint(nx, ny, nz);
        int px, py;
        std::uint32_t d;
        prjToRaster(nx, ny, nz, px, py, d);
        EXPECT_EQ(set.px[1 + i], px) << "corner " << i;
        EXPECT_EQ(set.py[1 + i], py) << "corner " << i;
        EXPECT_EQ(set.inside[1 + i], nx >= -1 && nx <= 1 && ny >= -1 && ny <= 1 && nz >= -1 && nz <= 1) << i;
        if (nz == nz) {
            EXPECT_EQ(set.z[1 + i], nz) << "corner " << i;
        }
    }
}

class Batches : public TinyRaster {
protected:
    // Three overlapping polygons, the last two at equal depth where they meet.
    void draw() {
        polygon(0xFF0000, {{0, 0, 0.2}, {9, 1, 0.2}, {5, 9, 0.2}}, 9);
        polygon(0x00FF00, {{1, 8, 0.1}, {9, 2, 0.1}, {8, 9, 0.3}}, 9);
        polygon(0x0000FF, {{0, 4, 0.1}, {9, 4, 0.1}, {9, 6, 0.1}, {0, 6, 0.1}}, 9);
    }
};

TEST_F(Batches, DrawWhatDrawingAtOnceDrawsWithTheSameCalls) {
    open(10, 10);
    draw();
    const std::vector<std::uint32_t> atOnceImage = image, atOnceDepths = depths();
    const std::vector<CanvasCall> atOnceCalls = calls;
    ASSERT_FALSE(atOnceCalls.empty());
    c2dKill(canvas);
    open(10, 10);
    calls.clear();
    zbBeginBatch(1);
    draw();
    EXPECT_TRUE(calls.empty()); // nothing yet
    zbEndBatch();
    EXPECT_EQ(image, atOnceImage);
    EXPECT_EQ(depths(), atOnceDepths);
    EXPECT_EQ(calls, atOnceCalls);
}

// A batch maps and tests the polygons it gathers on its own: random polygons of 0 to 7 vertices whose NDC
// coordinates are often exactly -1, -0, 1 or just beyond, infinite or NaN, and often share a row or a column,
// drawn at once and in a batch, give the same canvas calls, picture and depths.
TEST_F(TinyRaster, BatchDropsAndMapsPolygonsAsDrawingAtOnceDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    const double special[] = {-1.0, -0.0, 1.0, 1.0000001, -1.0000001, nan, inf, -inf, 0.5};
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> corners(0, 7), pick(0, 8), kind(0, 5);
    std::uniform_real_distribution<double> inCube(-1.0, 1.0);
    std::vector<std::vector<double>> polygons; // x y z per vertex
    for (int p = 0; p < 3000; ++p) {
        std::vector<double> v;
        const int n = corners(rng);
        const double column = inCube(rng), row = inCube(rng);
        for (int i = 0; i < 3 * n; ++i) {
            const int k = kind(rng);
            v.push_back(k == 0                 ? special[pick(rng)]
                        : k == 1 && i % 3 == 0 ? column
                        : k == 1 && i % 3 == 1 ? row
                                               : inCube(rng));
        }
        polygons.push_back(v);
    }
    const auto drawAll = [&polygons] {
        for (std::size_t p = 0; p < polygons.size(); ++p) {
            zbBeginPolygon(0x010101 * static_cast<long>(p % 200 + 1));
            for (std::size_t i = 0; i < polygons[p].size(); i += 3)
                zbAddVertex(polygons[p][i], polygons[p][i + 1], polygons[p][i + 2]);
            zbEndPolygon();
        }
    };
    open(23, 17);
    drawAll();
    const std::vector<std::uint32_t> atOnceImage = image, atOnceDepths = depths();
    const std::vector<CanvasCall> atOnceCalls = calls;
    ASSERT_GT(atOnceCalls.size(), 100u);
    c2dKill(canvas);
    open(23, 17);
    calls.clear();
    zbBeginBatch(1);
    drawAll();
    zbEndBatch();
    EXPECT_EQ(calls, atOnceCalls);
    EXPECT_EQ(image, atOnceImage);
    EXPECT_EQ(depths(), atOnceDepths);
}

// A wall, then many polygons wholly behind it (which a batch may pass over unscanned), then polygons at
// exactly the wall's depth and a hair in front of it, which must still be drawn over it: a batch draws what
// drawing at once draws, with and without the canvas calls watched, on one thread and on two.
TEST_F(TinyRaster, PolygonsBehindAWallAreLeftOutButNotThoseAtItsDepth) {
    const auto draw = [this] {
        polygon(0x808080, {{0, 0, 0.0}, {63, 0, 0.0}, {63, 47, 0.0}, {0, 47, 0.0}}, 63);
        for (int k = 0; k < 60; ++k) {
            const double x = k % 50, y = k % 30;
            polygon(0x100000 * (k % 15 + 1), {{x, y, 0.3}, {x + 13, y + 2, 0.2}, {x + 5, y + 17, 0.25}}, 63);
        }
        polygon(0x00FF00, {{20, 10, 0.0}, {40, 12, 0.0}, {30, 30, 0.0}}, 63);      // at the wall's depth
        polygon(0x0000FF, {{5, 30, -1e-9}, {25, 31, -1e-9}, {15, 45, -1e-9}}, 63); // barely nearer
    };
    for (const bool watched : {true, false}) {
        for (const int threads : {1, 2, 8}) {
            open(64, 48);
            if (!watched) c2dSetTrace(nullptr, nullptr);
            calls.clear();
            draw();
            const std::vector<std::uint32_t> atOnceImage = image, atOnceDepths = depths();
            const std::vector<CanvasCall> atOnceCalls = calls;
            ASSERT_GT(std::count(image.begin(), image.end(), 0x00FF00u), 100)
                << picture({{0x808080, '#'}, {0x00FF00, 'g'}, {0x0000FF, 'b'}});
            ASSERT_GT(std::count(image.begin(), image.end(), 0x0000FFu), 100);
            c2dKill(canvas);
            open(64, 48);
            if (!watched) c2dSetTrace(nullptr, nullptr);
            calls.clear();
            zbBeginBatch(threads);
            draw();
            zbEndBatch();
            EXPECT_EQ(image, atOnceImage) << watched << threads;
            EXPECT_EQ(depths(), atOnceDepths) << watched << threads;
            EXPECT_EQ(calls, atOnceCalls) << watched << threads;
            c2dKill(canvas);
            canvas = nullptr;
        }
    }
}

TEST_F(Batches, NestedBatchDrawsAtTheOutermostEnd) {
    open(10, 10);
    zbBeginBatch(1);
    zbBeginBatch(1);
    draw();
    zbEndBatch();
    EXPECT_EQ(depths(), std::vector<std::uint32_t>(100, 0u));
    zbEndBatch();
    EXPECT_NE(depths(), std::vector<std::uint32_t>(100, 0u));
    zbEndBatch(); // no batch open: nothing happens
}

// On one thread, and on several with queues so short that helpers are scanning when the raster changes (its
// depth buffer is then released under them unless they are settled first).
TEST_F(Batches, BatchIsDroppedWhenTheRasterChangedBeforeItsEnd) {
    for (const int threads : {1, 4}) {
        open(10, 10);
        if (threads > 1) c2dSetTrace(nullptr, nullptr); // watched, a batch uses one thread
        zbSetBatchQueueLength(threads > 1 ? 1 : 0);
        zbBeginBatch(threads);
        for (int k = 0; k < 30; ++k)
            draw();
        prjWidth = prjHeight = 4; // smaller: the queued rows and columns no longer exist
        ASSERT_EQ(zbInit(), 1);
        draw();
        zbEndBatch();
        zbSetBatchQueueLength(0);
        EXPECT_TRUE(calls.empty()) << threads;
        EXPECT_EQ(depths(), std::vector<std::uint32_t>(16, 0u)) << threads;
        c2dKill(canvas);
        canvas = nullptr;
    }
}

// A picture large enough for the clear to take helper threads, with them and with none; and a small one
// inside an open batch.
TEST_F(Batches, ClearPictureTakesTheBackgroundAndZeroesEveryDepth) {
    const struct {
        int width, height;
        int threads;
        bool inBatch;
    } cases[] = {
        {1024, 512, 4, false}, {1024, 512, 1, false}, {1023, 517, ZB_ALL_THREADS, false}, {10, 10, 2, true}};
    for (const auto& c : cases) {
        open(c.width, c.height);
        c2dSetTrace(nullptr, nullptr);
        polygon(0xFF0000, {{0, 0, 0.2}, {9, 1, 0.2}, {5, 9, 0.2}}, 9);
        ASSERT_NE(depths(), std::vector<std::uint32_t>(image.size(), 0u));
        if (c.inBatch) zbBeginBatch(c.threads);
        c2dBackground(0x123456);
        zbClearPicture(zbSnapshotRaster(), c.threads);
        if (c.inBatch) zbEndBatch();
        EXPECT_EQ(image, std::vector<std::uint32_t>(image.size(), 0x123456u)) << c.width << "x" << c.height;
        EXPECT_EQ(depths(), std::vector<std::uint32_t>(image.size(), 0u)) << c.width << "x" << c.height;
        c2dKill(canvas);
        canvas = nullptr;
    }
}

} // namespace
