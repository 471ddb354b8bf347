// Flat shading: brightness from the angle between the facet normal and the viewing direction.
#include "zbuffer/shading.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

struct ShadeCase {
    const char* name;
    double light[3];
    double normal[3];
    long color;
    long expected;
};

TEST(ZbShade, Table) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const ShadeCase cases[] = {
        // looking straight down: a top face keeps its colour, a vertical side gets half (truncated)
        {"top face head-on", {0, 0, -1}, {0, 0, 1}, 0xC86432, 0xC86432},
        {"side face edge-on", {0, 0, -1}, {1, 0, 0}, 0xC86432, 0x643219},
        {"bottom normal shades like the top", {0, 0, -1}, {0, 0, -1}, 0xC86432, 0xC86432},
        {"zero normal is half bright", {0, 0, -1}, {0, 0, 0}, 0xC86432, 0x643219},
        {"zero light is half bright", {0, 0, 0}, {0, 0, 1}, 0xFFFFFF, 0x7F7F7F},
        // k = 0.5 + 0.5 * 0.5 = 0.75: 255 * 0.75 = 191.25 -> 191, 101 * 0.75 = 75.75 -> 75, 1 -> 0
        {"oblique", {0, 0, -1}, {0, 0.8660254037844386, 0.5}, 0xFF6501, 0xBF4B00},
        {"long normal is clamped to full", {0, 0, -1}, {0, 0, 3}, 0x102030, 0x102030},
        {"bits above the colour are ignored", {0, 0, 1}, {0, 0, 1}, 0x7F102030L, 0x102030},
        {"non-finite normal is half bright", {0, 0, 1}, {nan, 0, 0}, 0xC86432, 0x643219},
    };
    for (const ShadeCase& c : cases) {
        for (int i = 0; i < 3; ++i)
            zbLight[i] = c.light[i];
        EXPECT_EQ(zbShade(c.normal, c.color), c.expected) << c.name;
    }
}

} // namespace
