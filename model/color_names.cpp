// color_names.cpp - the colour-name table (see color_names.h).
#include "model/color_names.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

struct NamedColor {
    const char* name;
    long value;
    size_t length;
    constexpr NamedColor(const char* name, long value)
        : name(name), value(value), length(std::char_traits<char>::length(name)) {}
};

constexpr NamedColor COLORS[] = {
    {"WHITE", 0xFFFFFF},   {"GRAY", 0xC0C0C0},         {"DARK_GRAY", 0x808080}, {"BLACK", 0x000000},
    {"RED", 0xFF0000},     {"DARK_RED", 0x800000},     {"GREEN", 0x00FF00},     {"DARK_GREEN", 0x008000},
    {"BLUE", 0x0000FF},    {"DARK_BLUE", 0x000080},    {"YELLOW", 0xFFFF00},    {"DARK_YELLOW", 0x808000},
    {"MAGENTA", 0xFF00FF}, {"DARK_MAGENTA", 0x800080}, {"CYAN", 0x00FFFF},      {"DARK_CYAN", 0x008080},
};

// Names of one length differ in their last letter: a table by length and the last letter's low five bits
// (distinct for the capitals and '_') points to the one name a word can be, which one compare then decides.
constexpr size_t MAX_NAME = 16;
struct ColorIndex {
    signed char at[MAX_NAME][32] = {}; // 1 + the name's place in COLORS, or 0
    constexpr ColorIndex() {
        for (size_t i = 0; i < sizeof COLORS / sizeof COLORS[0]; ++i) {
            signed char& slot = at[COLORS[i].length][COLORS[i].name[COLORS[i].length - 1] & 31];
            if (slot != 0) throw "two colour names share a slot"; // stops the compiler
            slot = static_cast<signed char>(i + 1);
        }
    }
};
constexpr ColorIndex COLOR_INDEX;

// a and b hold the same n characters. Names are 3 to 12 characters: those of 8 or more are compared as their
// first and last eight characters (two word compares that may overlap), shorter ones as their first and last
// four.
bool sameText(const char* a, const char* b, size_t n) {
    auto equal = [a, b](size_t at, size_t width) {
        std::uint64_t x = 0, y = 0;
        std::memcpy(&x, a + at, width);
        std::memcpy(&y, b + at, width);
        return x == y;
    };
    if (n >= 8) return equal(0, 8) && equal(n - 8, 8);
    if (n >= 4) return equal(0, 4) && equal(n - 4, 4);
    return std::memcmp(a, b, n) == 0;
}

} // namespace

long colorByName(const char* name) {
    return colorByName(name, std::strlen(name));
}

long colorByName(const char* name, size_t length) {
    if (length == 0 || length >= MAX_NAME) return 0;
    const int at = COLOR_INDEX.at[length][name[length - 1] & 31];
    if (at == 0 || !sameText(name, COLORS[at - 1].name, length)) return 0;
    return COLORS[at - 1].value;
}

const char* colorNameOf(long color) {
    for (const NamedColor& c : COLORS)
        if (c.value == color) return c.name;
    return nullptr;
}
