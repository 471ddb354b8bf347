// The quick look at a span's stored depths: for every span of a short row (near its end too, where fewer than
// sixteen entries follow), low depths all round it, or one low depth in each place, inside the span or just
// outside it, on both sides of the top bit's flip; and the bounds that decide without looking.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "zbuffer/span_cover.h"

namespace {

constexpr int kWidth = 40;

TEST(SpanCover, OneLowDepthAnywhereInTheSpanShowsIt) {
    for (const double bound : {1000.25, 2147483647.5, 2147483648.0, 4294967000.0}) {
        const std::uint32_t above = static_cast<std::uint32_t>(bound) + 1u; // the least depth above bound
        const std::uint32_t low = static_cast<std::uint32_t>(bound);        // at or below it
        for (int first = 0; first < kWidth; ++first) {
            for (int last = first; last < kWidth && last <= first + 20; ++last) {
                std::vector<std::uint32_t> row(kWidth, low); // low everywhere outside the span
                for (int x = first; x <= last; ++x)
                    row[x] = above;
                EXPECT_TRUE(zbAllAbove(row.data(), first, last, kWidth, bound))
                    << "bound " << bound << ", span " << first << ".." << last;
                for (int lowAt = first > 0 ? first - 1 : 0; lowAt <= last + 1 && lowAt < kWidth; ++lowAt) {
                    row.assign(kWidth, above);
                    row[lowAt] = low;
                    const bool inside = lowAt >= first && lowAt <= last;
                    EXPECT_EQ(zbAllAbove(row.data(), first, last, kWidth, bound), !inside)
                        << "bound " << bound << ", span " << first << ".." << last << ", low at " << lowAt;
                }
            }
        }
    }
}

TEST(SpanCover, BoundsBeyondTheStoredRangeDecideAlone) {
    const std::vector<std::uint32_t> zeros(kWidth, 0u), full(kWidth, 0xFFFFFFFFu);
    EXPECT_TRUE(zbAllAbove(zeros.data(), 3, 30, kWidth, -0.5)) << "every stored depth is at least 0";
    EXPECT_FALSE(zbAllAbove(full.data(), 3, 30, kWidth, 4294967295.0)) << "no stored depth exceeds it";
    EXPECT_FALSE(zbAllAbove(full.data(), 3, 30, kWidth, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(zbAllAbove(full.data(), 3, 30, kWidth, 4294967294.5));
}

} // namespace
