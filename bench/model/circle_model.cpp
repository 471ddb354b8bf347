// circle_model.cpp - the benchmarks' model file (see circle_model.h).
#include "circle_model.h"

#include <cstdint>
#include <cstdio>

namespace {

// Indexed by next() % 16 below, so the table's length and that 16 must change together.
const char* const COLORS[] = {"WHITE",   "GRAY",         "DARK_GRAY", "BLACK",     "RED",    "DARK_RED",
                              "GREEN",   "DARK_GREEN",   "BLUE",      "DARK_BLUE", "YELLOW", "DARK_YELLOW",
                              "MAGENTA", "DARK_MAGENTA", "CYAN",      "DARK_CYAN"};

} // namespace

long writeCircleModel(const char* path, int count) {
    FILE* out = std::fopen(path, "w");
    if (!out) return -1;
    std::uint32_t seed = 12345;
    // The product wraps modulo 2^32; the fixed starting seed lets a build repeat the same model.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < count; ++i) {
        // The third geometry value runs from 0.500 to 5.499: a remainder of 4999 gives 0.5 +
        // 4.999.
        std::fprintf(out, "%%CREATE.BACK 2\n%%SET.GEOM %.2f %.2f %.3f\n%%SET.COLOR %s\n%%SET.HEIGHT %.2f\n",
                     (next() % 1000000) / 100.0, (next() % 1000000) / 100.0, 0.5 + (next() % 5000) / 1000.0,
                     COLORS[next() % 16], (next() % 10000) / 100.0);
    }
    std::fputs("%END\n", out);
    // Read before fclose ends the stream; a failed final flush there turns the result into -1.
    const long bytes = std::ftell(out);
    return std::fclose(out) == 0 ? bytes : -1;
}
