// Placing a window beside another: right when there is room, else left, else where it covers the other one
// least; always on the screen when it fits. Screens and windows are small round numbers so that each expected
// corner can be checked by hand (comments give the arithmetic).
#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "toolkit/tk_placement.h"

namespace {

struct Case {
    const char* name;
    TkRect other;      // the window to stand beside
    int width, height; // the new window
    TkRect screen;
    TkPoint expected;
};

long coveredArea(TkPoint at, int width, int height, const TkRect& other) {
    const long w = std::max(0, std::min(at.x + width, other.x + other.width) - std::max(at.x, other.x));
    const long h = std::max(0, std::min(at.y + height, other.y + other.height) - std::max(at.y, other.y));
    return w * h;
}

constexpr int kGap = 10;
const TkRect kScreen{0, 0, 1000, 800};

const Case kCases[] = {
    // 100 + 300 + 10 = 410, and 410 + 300 <= 1000
    {"room on the right", {100, 50, 300, 200}, 300, 200, kScreen, {410, 50}},
    // exactly: 500 + 300 + 10 = 810, and 810 + 190 = 1000
    {"right, touching the screen's edge", {500, 50, 300, 200}, 190, 200, kScreen, {810, 50}},
    // one pixel more than the right side holds: left, 500 - 10 - 191 = 299
    {"one pixel too wide for the right", {500, 50, 300, 200}, 191, 200, kScreen, {299, 50}},
    // 800 - 10 - 300 = 490
    {"room on the left only", {800, 100, 150, 150}, 300, 200, kScreen, {490, 100}},
    // tops level would put the bottom at 700 + 300 > 800: moved up to 500
    {"level tops moved up to stay on the screen", {100, 700, 300, 100}, 300, 300, kScreen, {410, 500}},
    {"a window above the screen: tops at the screen's top",
     {100, -50, 300, 100},
     300,
     300,
     kScreen,
     {410, 0}},
    // neither side (600 wide beside one 500 wide, centred at 250): against the right edge at 400, which
    // covers 350 of its width as the left edge would; level covers all 200 of its height, below (600 to 800)
    // none of it
    {"no side: below", {250, 100, 500, 200}, 600, 200, kScreen, {400, 600}},
    // the other window low on the screen: above (0 to 200) covers none of its height
    {"no side: above", {250, 550, 500, 200}, 600, 200, kScreen, {400, 0}},
    // the other window fills the screen's height: only the width can be spared; the left edge covers 0 to
    // 600 of 100 to 900 (500), the right edge 400 to 1000 (500): a tie goes right
    {"no side, no room above or below", {100, 0, 800, 800}, 600, 300, kScreen, {400, 0}},
    // the other window near the left: the left edge covers 0 to 700 of 50 to 550 (500), the right edge 300 to
    // 1000 of it (250): right
    {"least cover to the right", {50, 0, 500, 800}, 700, 300, kScreen, {300, 0}},
    // near the right: the left edge covers 0 to 700 of 450 to 950 (250), the right edge 300 to 1000 (500)
    {"least cover to the left", {450, 0, 500, 800}, 700, 300, kScreen, {0, 0}},
    // beside it fits without the gap only (300 + 200 + 495 = 995; 995 + 10 is too far): flush right, level
    {"room but not for the gap", {300, 100, 200, 100}, 495, 100, kScreen, {505, 100}},
    {"larger than the screen", {100, 100, 300, 200}, 1200, 900, kScreen, {0, 0}},
    // a second screen's work area to the right of the first: the same rules in its coordinates
    {"a screen not at the origin", {1100, 40, 300, 200}, 300, 200, {1000, 30, 1000, 800}, {1410, 40}},
};

class PlaceBeside : public ::testing::TestWithParam<Case> {};

TEST_P(PlaceBeside, Corner) {
    const Case& c = GetParam();
    const TkPoint at = tkPlaceBeside(c.other, c.width, c.height, c.screen, kGap);
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceBeside, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Against every start on a coarse grid of the screen, the chosen corner covers no more of the other window
// than any other place, for windows that fit on the screen.
TEST(PlaceBesideSearch, NoPlaceOnTheScreenCoversLess) {
    const TkRect others[] = {
        {250, 100, 500, 200}, {100, 0, 800, 800}, {50, 0, 500, 800}, {0, 300, 1000, 200}};
    const int sizes[][2] = {{600, 200}, {600, 300}, {700, 300}, {990, 250}};
    for (const TkRect& other : others) {
        for (const auto& size : sizes) {
            const TkPoint at = tkPlaceBeside(other, size[0], size[1], kScreen, kGap);
            ASSERT_GE(at.x, 0);
            ASSERT_GE(at.y, 0);
            ASSERT_LE(at.x + size[0], kScreen.width);
            ASSERT_LE(at.y + size[1], kScreen.height);
            const long chosen = coveredArea(at, size[0], size[1], other);
            for (int x = 0; x + size[0] <= kScreen.width; x += 5) {
                for (int y = 0; y + size[1] <= kScreen.height; y += 5)
                    ASSERT_LE(chosen, coveredArea({x, y}, size[0], size[1], other))
                        << "other at " << other.x << "," << other.y << ", a " << size[0] << "x" << size[1]
                        << " window at " << at.x << "," << at.y << " covers more than at " << x << "," << y;
            }
        }
    }
}

} // namespace
