// The span fill against a literal transcription of its written steps, on seeded random spans over random
// depth rows: the depths stored and the canvas calls must be identical. The fill takes integer shortcuts in
// its depth test; this pins that they change nothing.
#include <cstdint>
#include <random>
#include <vector>

#include "unit/zbuffer/raster_fixture.h"

namespace {

// The written steps: z starts at zl + dz and grows by dz; visible when z >= stored; stored value through a
// 64-bit truncation; runs of one as pixels, longer ones as lines.
void referenceFill(std::vector<std::uint32_t>& row, int y, Crossing l, Crossing r,
                   std::vector<CanvasCall>& out, long color) {
    const double dz = (r.z - l.z) / (r.x - l.x);
    double z = l.z + dz;
    int runStart = -1;
    auto flush = [&](int xe) {
        if (runStart == xe)
            out.push_back({C2D_TRACE_PIXEL, runStart, y, runStart, y, static_cast<std::uint32_t>(color)});
        else
            out.push_back({C2D_TRACE_LINE, runStart, y, xe, y, static_cast<std::uint32_t>(color)});
        runStart = -1;
    };
    for (int x = l.x + 1; x <= r.x; ++x) {
        if (z >= static_cast<double>(row[x])) {
            row[x] = static_cast<std::uint32_t>(static_cast<std::int64_t>(z));
            if (runStart < 0) runStart = x;
        } else if (runStart >= 0) {
            flush(x - 1);
        }
        z += dz;
    }
    if (runStart >= 0) flush(r.x);
}

TEST_F(TinyRaster, SpanFillMatchesTheWrittenSteps) {
    const unsigned seed = 20261215;
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    constexpr int kWidth = 300;
    open(kWidth, 2);
    const long color = 0x336699;
    zbBeginPolygon(color);
    std::uniform_int_distribution<int> column(0, kWidth - 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 20000; ++trial) {
        // depths: anywhere in the range, near the far plane (tiny and slightly negative), or near 2^31 and
        // 2^32 where the spacing of doubles changes
        auto pickDepth = [&]() {
            switch (trial % 4) {
            case 0:
                return unit(rng) * 4294967294.0;
            case 1:
                return unit(rng) * 3.0 - 0.5;
            case 2:
                return 2147483648.0 + (unit(rng) - 0.5) * 1000.0;
            default:
                return 4294967294.0 - unit(rng) * 2000.0;
            }
        };
        int xl = column(rng), xr = column(rng);
        if (xl == xr) continue;
        if (xl > xr) std::swap(xl, xr);
        const Crossing l{xl, pickDepth()}, r{xr, pickDepth()};
        std::vector<std::uint32_t> expected(kWidth);
        for (int x = 0; x < kWidth; ++x) {
            const double d = pickDepth();
            zbDepthBuffer[x] = expected[x] = d < 0 ? 0u : static_cast<std::uint32_t>(d);
        }
        std::vector<CanvasCall> expectedCalls;
        referenceFill(expected, 0, l, r, expectedCalls, color);
        calls.clear();
        zbFillSpan(0, l, r);
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(zbDepthBuffer[x], expected[x]) << "trial " << trial << " column " << x;
        ASSERT_EQ(calls, expectedCalls) << "trial " << trial;
    }
}

} // namespace
