// color_names.cpp - the colour-name table (see color_names.h).
#include "model/color_names.h"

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

} // namespace

long colorByName(const char* name) {
    const size_t length = std::strlen(name);
    for (const NamedColor& c : COLORS) {
        // names of one length differ in their last letter, so at most one full compare is made
        if (c.length == length && c.name[length - 1] == name[length - 1] &&
            std::memcmp(name, c.name, length) == 0)
            return c.value;
    }
    return 0;
}
