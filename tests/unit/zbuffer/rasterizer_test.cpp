// The Z-buffer rasteriser on tiny rasters: which pixels a polygon covers, how runs reach the canvas, the
// depth test, the clip test, the quicksort and the growth of the work arrays.
#include <algorithm>
#include <cmath>
#include <limits>

#include "unit/zbuffer/raster_fixture.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;
const std::vector<std::pair<std::uint32_t, char>> kLetters = {{kRed, 'R'}, {kBlue, 'B'}};

TEST_F(TinyRaster, FullSquareFillsAllButTheLeftColumnAndTopRow) {
    open(11, 11);
    zbBeginPolygon(kRed);
    zbAddVertex(-1, -1, 0);
    zbAddVertex(1, -1, 0);
    zbAddVertex(1, 1, 0);
    zbAddVertex(-1, 1, 0);
    zbEndPolygon();
    EXPECT_EQ(picture(kLetters),
              rows({"...........", // row 10: the edges' upper rows are excluded
                    ".RRRRRRRRRR", ".RRRRRRRRRR", ".RRRRRRRRRR", ".RRRRRRRRRR", ".RRRRRRRRRR", ".RRRRRRRRRR",
                    ".RRRRRRRRRR", ".RRRRRRRRRR", ".RRRRRRRRRR", ".RRRRRRRRRR"}));
    // one line per row, from column 1 to column 10, top row first
    ASSERT_EQ(calls.size(), 10u);
    for (int y = 9; y >= 0; --y)
        EXPECT_EQ(calls[9 - y], (CanvasCall{C2D_TRACE_LINE, 1, y, 10, y, kRed}));
    EXPECT_EQ(depth(5, 5), 2147483647u);
    EXPECT_EQ(depth(0, 5), 0u);
    EXPECT_EQ(depth(5, 10), 0u);
}

TEST_F(TinyRaster, TriangleTipIsASinglePixel) {
    // raster corners (0,0), (10,0), (0,10): the hypotenuse steps one column per row
    open(11, 11);
    polygon(kRed, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, 10);
    EXPECT_EQ(picture(kLetters),
              rows({"...........", ".R.........", ".RR........", ".RRR.......", ".RRRR......", ".RRRRR.....",
                    ".RRRRRR....", ".RRRRRRR...", ".RRRRRRRR..", ".RRRRRRRRR.", ".RRRRRRRRRR"}));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], (CanvasCall{C2D_TRACE_PIXEL, 1, 9, 1, 9, kRed})); // a run of one is a pixel
    EXPECT_EQ(calls[1], (CanvasCall{C2D_TRACE_LINE, 1, 8, 2, 8, kRed}));
}

TEST_F(TinyRaster, ConcaveShapeFillsOnlyItsArms) {
    // a U: rows 3..7 cross four edges (0, 2, 6, 8) and fill two runs; rows 0..2 cross two
    open(9, 9);
    polygon(kRed, {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {6, 8, 0}, {6, 3, 0}, {2, 3, 0}, {2, 8, 0}, {0, 8, 0}},
            8);
    EXPECT_EQ(picture(kLetters), rows({".........", ".RR....RR", ".RR....RR", ".RR....RR", ".RR....RR",
                                       ".RR....RR", ".RRRRRRRR", ".RRRRRRRR", ".RRRRRRRR"}));
    EXPECT_EQ(calls[0], (CanvasCall{C2D_TRACE_LINE, 1, 7, 2, 7, kRed}));
    EXPECT_EQ(calls[1], (CanvasCall{C2D_TRACE_LINE, 7, 7, 8, 7, kRed}));
}

TEST_F(TinyRaster, PolygonInOneRowDrawsNothing) {
    open(9, 9);
    polygon(kRed, {{0, 4, 0}, {8, 4, 0}, {5, 4, 0}}, 8);
    polygon(kRed, {{0, 4.2, 0}, {8, 4.4, 0}, {5, 4.9, 0}}, 8); // different NDC y, same raster row
    EXPECT_TRUE(calls.empty());
}

TEST_F(TinyRaster, DegeneratePolygonsDrawNothing) {
    open(9, 9);
    zbBeginPolygon(kRed);
    zbEndPolygon(); // no vertices
    polygon(kRed, {{3, 3, 0}}, 8);
    polygon(kRed, {{1, 1, 0}, {7, 7, 0}}, 8); // a segment: its two edges cancel on every row
    EXPECT_TRUE(calls.empty());
}

struct ClipCase {
    const char* name;
    double x, y, z;
    bool drawn;
};

TEST_F(TinyRaster, ClipTestDropsWholePolygons) {
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    const ClipCase cases[] = {
        {"x exactly 1", 1, -1, 0, true},
        {"x just above 1", 1.0000001, -1, 0, false},
        {"y just below -1", 1, -1.0000001, 0, false},
        {"z exactly -1", 1, -1, -1, true},
        {"z just above 1", 1, -1, 1.0000001, false},
        {"x NaN", nan, -1, 0, false},
        {"z NaN", 1, -1, nan, false},
        {"y infinite", 1, -inf, 0, false},
    };
    for (const ClipCase& c : cases) {
        open(9, 9);
        zbBeginPolygon(kRed);
        zbAddVertex(-1, -1, 0);
        zbAddVertex(c.x, c.y, c.z);
        zbAddVertex(-1, 1, 0);
        zbEndPolygon();
        EXPECT_EQ(!calls.empty(), c.drawn) << c.name;
        TearDown();
        calls.clear();
    }
    canvas = nullptr;
}

TEST_F(TinyRaster, SamePolygonTwiceIsWrittenTwice) {
    open(9, 9);
    polygon(kRed, {{0, 0, 0.25}, {8, 0, 0.25}, {8, 8, 0.25}}, 8);
    const std::size_t once = calls.size();
    ASSERT_GT(once, 0u);
    polygon(kBlue, {{0, 0, 0.25}, {8, 0, 0.25}, {8, 8, 0.25}}, 8); // equal depth wins
    ASSERT_EQ(calls.size(), 2 * once);
    EXPECT_EQ(picture(kLetters).find('R'), std::string::npos);
}

TEST_F(TinyRaster, NearerPolygonCoversAFartherOne) {
    // far: whole raster at z = 0.5 (red); near: columns 2..6 at z = -0.5 (blue), drawn in both orders
    for (int nearFirst = 0; nearFirst < 2; ++nearFirst) {
        open(9, 9);
        const std::vector<std::vector<double>> far = {{0, 0, 0.5}, {8, 0, 0.5}, {8, 8, 0.5}, {0, 8, 0.5}};
        const std::vector<std::vector<double>> near = {
            {2, 0, -0.5}, {6, 0, -0.5}, {6, 8, -0.5}, {2, 8, -0.5}};
        if (nearFirst) polygon(kBlue, near, 8);
        polygon(kRed, far, 8);
        if (!nearFirst) polygon(kBlue, near, 8);
        EXPECT_EQ(picture(kLetters), rows({".........", ".RRBBBBRR", ".RRBBBBRR", ".RRBBBBRR", ".RRBBBBRR",
                                           ".RRBBBBRR", ".RRBBBBRR", ".RRBBBBRR", ".RRBBBBRR"}))
            << "near first: " << nearFirst;
        EXPECT_EQ(depth(4, 4), 3221225470u); // 1.5 * 2147483647, truncated
        EXPECT_EQ(depth(1, 4), 1073741823u); // 0.5 * 2147483647, truncated
        if (nearFirst) {
            // the hidden middle splits each row of the far polygon into two runs
            EXPECT_EQ(calls[8], (CanvasCall{C2D_TRACE_LINE, 1, 7, 2, 7, kRed}));
            EXPECT_EQ(calls[9], (CanvasCall{C2D_TRACE_LINE, 7, 7, 8, 7, kRed}));
            EXPECT_EQ(calls.size(), 8u + 16u);
        }
        TearDown();
        calls.clear();
    }
    canvas = nullptr;
}

TEST_F(TinyRaster, DepthIsInterpolatedAlongTheSpanAndTruncated) {
    // z from -1 at column 0 to +1 at column 8: depth 4294967294 - k * 536870911.75 at column k (exact)
    open(9, 9);
    polygon(kRed, {{0, 0, -1}, {8, 0, 1}, {8, 8, 1}, {0, 8, -1}}, 8);
    const std::uint32_t expected[9] = {0,           3758096382u, 3221225470u, 2684354558u, 2147483647u,
                                       1610612735u, 1073741823u, 536870911u,  0u};
    for (int x = 1; x <= 8; ++x)
        EXPECT_EQ(depth(x, 3), expected[x]) << "column " << x;
}

TEST_F(TinyRaster, DepthIsInterpolatedDownTheEdges) {
    // z from -1 on row 0 to +1 on row 8; the left edge starts at its upper end's depth (0) and steps down
    open(9, 9);
    polygon(kRed, {{0, 0, -1}, {8, 0, -1}, {8, 8, 1}, {0, 8, 1}}, 8);
    for (int y = 0; y < 8; ++y) {
        const std::uint32_t rowDepth = static_cast<std::uint32_t>(4294967294.0 - y * 536870911.75);
        EXPECT_EQ(depth(4, y), rowDepth) << "row " << y;
    }
}

TEST_F(TinyRaster, NothingIsDrawnWithoutADepthBuffer) {
    prjWidth = 0;
    prjHeight = 9;
    EXPECT_EQ(zbInit(), 0);
    EXPECT_EQ(zbDepthBuffer, nullptr);
    std::vector<std::uint32_t> img(81, kBackground);
    canvas = c2dCreate(img.data(), 9, 9);
    c2dActivate(canvas);
    c2dSetTrace(&TinyRaster::record, this);
    zbBeginPolygon(kRed);
    zbAddVertex(-1, -1, 0);
    zbAddVertex(1, -1, 0);
    zbAddVertex(1, 1, 0);
    zbEndPolygon();
    EXPECT_TRUE(calls.empty());
}

struct SizeCase {
    const char* name;
    int width, height;
    int result;
};

TEST_F(TinyRaster, InitRejectsSizesWithoutARasterOrBeyondTheIndexRange) {
    const SizeCase cases[] = {
        {"zero width", 0, 10, 0},
        {"negative height", 10, -1, 0},
        {"product overflows 32 bits", 70000, 70000, 0},
        {"product just past the int range", 65536, 32768, 0},
        {"one pixel", 1, 1, 1},
        {"ordinary", 640, 480, 1},
    };
    for (const SizeCase& c : cases) {
        prjWidth = c.width;
        prjHeight = c.height;
        EXPECT_EQ(zbInit(), c.result) << c.name;
        EXPECT_EQ(zbDepthBuffer != nullptr, c.result == 1) << c.name;
    }
}

TEST_F(TinyRaster, RasterSizeChangedAfterInitDrawsNothing) {
    open(9, 9);
    prjWidth = 50; // without a new zbInit the buffer no longer fits
    polygon(kRed, {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}}, 8);
    EXPECT_TRUE(calls.empty());
}

TEST_F(TinyRaster, VertexListDoublesOnTheEleventhVertex) {
    open(9, 9);
    EXPECT_EQ(zbVertexCapacity, 10);
    zbBeginPolygon(kRed);
    for (int i = 0; i < 10; ++i)
        zbAddVertex(0, 0, 0);
    EXPECT_EQ(zbVertexCapacity, 10);
    zbAddVertex(0, 0, 0);
    EXPECT_EQ(zbVertexCapacity, 20);
    EXPECT_EQ(zbVertexCount, 11);
}

TEST_F(TinyRaster, EdgeArraysGrowToTheLargestPolygon) {
    open(33, 33);
    const int n = zbEdgeCapacity + 7; // more vertices than any polygon drawn so far
    zbBeginPolygon(kRed);
    for (int k = 0; k < n; ++k) {
        const double a = 2 * M_PI * k / n;
        zbAddVertex(0.9 * std::cos(a), 0.9 * std::sin(a), 0);
    }
    zbEndPolygon();
    EXPECT_EQ(zbEdgeCapacity, n);
    EXPECT_FALSE(calls.empty());
    polygon(kRed, {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}}, 32); // a smaller one keeps the arrays
    EXPECT_EQ(zbEdgeCapacity, n);
}

std::vector<int> columns(const std::vector<Crossing>& c) {
    std::vector<int> out;
    for (const Crossing& x : c)
        out.push_back(x.x);
    return out;
}

TEST(ZbSortCrossings, SortsByColumn) {
    const std::vector<std::vector<int>> cases = {
        {3, 1}, {1, 3}, {5, 4, 3, 2, 1}, {2, 9, 2, 9, 2, 9}, {7, 7, 7, 7}, {0, -1, 100, 50, 50, 25, 12, 6}};
    for (const auto& cols : cases) {
        std::vector<Crossing> c;
        for (int x : cols)
            c.push_back({x, 0.0});
        zbSortCrossings(c.data(), 0, static_cast<int>(c.size()) - 1);
        std::vector<int> sorted = cols;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(columns(c), sorted);
    }
}

TEST(ZbSortCrossings, EqualColumnsOfAPairAreSwapped) {
    // the partition swaps elements equal to the pivot: two crossings with one column change places, which
    // decides which depth becomes the left one of a span
    std::vector<Crossing> c = {{5, 1.0}, {5, 2.0}};
    zbSortCrossings(c.data(), 0, 1);
    EXPECT_EQ(c[0].z, 2.0);
    EXPECT_EQ(c[1].z, 1.0);
    std::vector<Crossing> d = {{4, 1.0}, {5, 2.0}};
    zbSortCrossings(d.data(), 0, 1);
    EXPECT_EQ(d[0].z, 1.0);
}

TEST(ZbSortCrossings, EqualColumnsKeepTheQuicksortOrder) {
    // [lo, hi] = [0, 3], pivot column[1] = 2: i stops at 0 (3 >= 2), j at 3 (1 < 2 fails p < c[j]); swap 0,3
    // -> (1,d) (2,b) (2,c) (3,a); i=1, j=2: i stops at 1, j stops at 2; swap -> (1,d) (2,c) (2,b) (3,a)
    std::vector<Crossing> c = {{3, 0.1}, {2, 0.2}, {2, 0.3}, {1, 0.4}};
    zbSortCrossings(c.data(), 0, 3);
    EXPECT_EQ(columns(c), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(c[1].z, 0.3);
    EXPECT_EQ(c[2].z, 0.2);
}

} // namespace
