// The cells of the places of the cells' order: kept as runs while they are few and by place once they are
// too many, they give back every place's cell, over any stretch, either way round.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "picture/cell_places.h"

namespace {

// Feeds lists of cells, place by place, to a CellPlaces and checks that walking it gives the same
// cells back. Each case also says whether the places should end up as runs, so both ways of
// keeping them are covered. The filling goes begin with the count, add once per place, then end,
// before anything is read.
struct Case {
    const char* name;
    std::vector<std::uint32_t> cells; // by place
    bool runs;                        // kept as runs
};

// n places in runs of that length, cell 0, 1, 2, ... in turn
std::vector<std::uint32_t> inRuns(std::size_t n, std::size_t length) {
    // Neighbouring runs never share a cell, so they cannot merge: with length 8, places 0 to 7 get
    // cell 0, 8 to 15 cell 1, and cell 0 returns at place 40.
    std::vector<std::uint32_t> cells(n);
    for (std::size_t i = 0; i < n; ++i)
        cells[i] = static_cast<std::uint32_t>(i / length % 5);
    return cells;
}

std::vector<std::pair<std::size_t, std::uint32_t>> visited(const CellPlaces& c, std::size_t from,
                                                           std::size_t to, bool backwards) {
    std::vector<std::pair<std::size_t, std::uint32_t>> seen;
    const auto note = [&seen](std::size_t i, std::uint32_t cell) { seen.emplace_back(i, cell); };
    if (backwards)
        c.eachBackwards(from, to, note);
    else
        c.each(from, to, note);
    return seen;
}

TEST(CellPlaces, GiveEveryPlacesCellOverAnyStretchEitherWay) {
    const Case cases[] = {
        {"no place", {}, false},
        {"one place", {3}, false},
        {"one cell", std::vector<std::uint32_t>(100, 7), true},
        {"runs of 8 on average: as many runs as may be", inRuns(80, 8), true},
        {"runs of 7: by place", inRuns(77, 7), false},
        {"long runs, then short ones: turns to places on the way",
         [] {
             // 400 places make 8 runs, then 200 more make a run each: 208 runs for 600 places,
             // under 3 places a run.
             std::vector<std::uint32_t> cells = inRuns(400, 50);
             for (std::uint32_t i = 0; i < 200; ++i)
                 cells.push_back(i % 3);
             return cells;
         }(),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellPlaces places;
        places.begin(c.cells.size());
        for (std::uint32_t cell : c.cells)
            places.add(cell);
        places.end();
        ASSERT_EQ(places.size(), c.cells.size());
        // Empty runs stand for places kept one by one, and for no place at all.
        EXPECT_EQ(!places.runs().empty(), c.runs);
        const std::size_t n = c.cells.size();
        for (std::size_t from : {std::size_t{0}, n / 3, n / 2 + 1})
            for (std::size_t to : {from, from + 1, n - n / 4, n}) {
                // Small n gives stretches past the end: with n = 0, from can be 1. An empty
                // stretch, to equal to from, stays in and must visit nothing.
                if (to > n || to < from) continue;
                std::vector<std::pair<std::size_t, std::uint32_t>> expected;
                for (std::size_t i = from; i < to; ++i)
                    expected.emplace_back(i, c.cells[i]);
                EXPECT_EQ(visited(places, from, to, false), expected) << from << " .. " << to;
                // Backwards covers the same half-open stretch, from to - 1 down to from.
                std::vector<std::pair<std::size_t, std::uint32_t>> backwards(expected.rbegin(),
                                                                             expected.rend());
                EXPECT_EQ(visited(places, from, to, true), backwards) << from << " .. " << to << " backwards";
            }
    }
}

} // namespace
