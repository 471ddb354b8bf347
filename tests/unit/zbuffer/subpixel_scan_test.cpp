// The scan of polygons whose vertices have fractions of a pixel (the OpenGL view's raster): seeded random
// triangles and quadrilaterals, each pixel checked against a second computation that samples every pixel
// at its own point, (c, r), directly: filled where it lies between a pair of the row's exact crossings
// (a < c <= b), with the depth of the polygon's plane there. Printed on failure: the seed and the pixel.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "zbuffer/polygon_scan.h"
#include "zbuffer/projection.h"
#include "zbuffer/raster_rules.h"

namespace {

constexpr int kBits = 8;
constexpr double kUnit = 1.0 / (1 << kBits);
constexpr int kWidth = 40, kHeight = 32;

struct Point {
    double x, y, z; // pixels, and depth
};

// The row's crossings of the polygon's edges, exact: an edge crosses row r when lower < r <= upper.
std::vector<double> crossings(const std::vector<Point>& p, int r) {
    std::vector<double> xs;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        if (!(lo < r && r <= hi)) continue;
        xs.push_back(a.x + (r - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// The plane's depth at (x, y), from three corners that span it.
double planeDepth(const std::vector<Point>& p, double x, double y) {
    const Point &a = p[0], &b = p[1], &c = p[2];
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y,
                 vz = c.z - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    return a.z - (nx * (x - a.x) + ny * (y - a.y)) / nz;
}

TEST(SubpixelScan, EveryPixelIsFilledWhereItsOwnPointLiesInsideAtThePlanesDepth) {
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<int> column(0, (kWidth - 1) << kBits), row(0, (kHeight - 1) << kBits);
    std::uniform_int_distribution<std::uint32_t> depth(100000000u, 4000000000u);
    std::uniform_int_distribution<int> corners(3, 4);
    for (int polygon = 0; polygon < 400; ++polygon) {
        const int n = polygon % 2 ? 3 : corners(rng); // a quadrilateral's corners share one plane below
        std::vector<ZbRasterVertex> v(n);
        std::vector<Point> p(n);
        for (int k = 0; k < n; ++k) {
            v[k] = {column(rng), row(rng), depth(rng)};
            p[k] = {v[k].px * kUnit, v[k].py * kUnit, static_cast<double>(v[k].depth)};
        }
        if (n == 4) { // the fourth corner on the plane of the first three, as a facet's is
            const double z = planeDepth(p, p[3].x, p[3].y);
            if (!(z > 1.0 && z < 4.2e9)) continue;
            v[3].depth = static_cast<std::uint32_t>(z);
            p[3].z = v[3].depth;
        }
        std::vector<std::uint32_t> image(kWidth * kHeight, 0), depths(kWidth * kHeight, 0);
        std::vector<EdgeRecord> edges(n + 1);
        std::vector<Crossing> cross(n + 1);
        const ZbScanTarget target{depths.data(), kWidth,  kHeight, image.data(),
                                  kWidth,        kHeight, nullptr, kBits};
        zbScanPolygon(v.data(), n, 0xFFFFFF, 0, kHeight - 1, edges.data(), cross.data(), target);
        const double area =
            std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y));
        for (int r = 0; r < kHeight; ++r) {
            const std::vector<double> xs = crossings(p, r);
            for (int c = 0; c < kWidth; ++c) {
                bool inside = false, onEdge = false;
                for (std::size_t k = 0; k + 1 < xs.size(); k += 2)
                    inside |= xs[k] < c && c <= xs[k + 1];
                for (double x : xs)
                    onEdge |= std::fabs(x - c) < 1e-6;
                if (onEdge) continue; // the two computations' rounding may differ there
                const std::size_t i = static_cast<std::size_t>(r) * kWidth + c;
                ASSERT_EQ(image[i] != 0, inside)
                    << "polygon " << polygon << " of seed 20261216, pixel (" << c << ", " << r << ")";
                if (!inside || area < 1.0) continue; // a sliver's plane is poorly known from three corners
                const double expected = planeDepth(p, c, r);
                EXPECT_NEAR(depths[i], expected, 2.0 + 1e-6 * std::fabs(expected))
                    << "polygon " << polygon << ", pixel (" << c << ", " << r << ")";
            }
        }
    }
}

TEST(SubpixelScan, APolygonBetweenTwoRowsOrTwoColumnsFillsNothing) {
    // rows 5 and 6 lie at heights 5 and 6: a polygon from 5 + 1/256 to 6 - 1/256 reaches neither
    const ZbRasterVertex thin[3] = {{2 << kBits, (5 << kBits) + 1, 1000},
                                    {30 << kBits, (5 << kBits) + 1, 1000},
                                    {16 << kBits, (6 << kBits) - 1, 1000}};
    const ZbRasterVertex narrow[3] = {{(7 << kBits) + 1, 1 << kBits, 1000},
                                      {(8 << kBits) - 1, 1 << kBits, 1000},
                                      {(7 << kBits) + 128, 20 << kBits, 1000}};
    for (const ZbRasterVertex* v : {thin, narrow}) {
        std::vector<std::uint32_t> image(kWidth * kHeight, 0), depths(kWidth * kHeight, 0);
        EdgeRecord edges[4];
        Crossing cross[4];
        const ZbScanTarget target{depths.data(), kWidth,  kHeight, image.data(),
                                  kWidth,        kHeight, nullptr, kBits};
        EXPECT_FALSE(zbMayCover(zbBoundsOf(v, 3, kBits)));
        zbScanPolygon(v, 3, 0xFFFFFF, 0, kHeight - 1, edges, cross, target);
        EXPECT_EQ(std::count(image.begin(), image.end(), 0u), kWidth * kHeight);
    }
}

} // namespace
