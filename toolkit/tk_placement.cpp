// tk_placement.cpp - placing a window beside another one (see tk_placement.h).
#include "toolkit/tk_placement.h"

#include <algorithm>

namespace {

// How much of the span [b, b + bLength) the span [a, a + aLength) covers.
long covered(int a, int aLength, int b, int bLength) {
    return std::max(0L, static_cast<long>(std::min(a + aLength, b + bLength)) - std::max(a, b));
}

// The first and last start of a span of `length` inside [start, start + room); the first when it is too long.
void startRange(int start, int room, int length, int* first, int* last) {
    *first = start;
    *last = std::max(start, start + room - length);
}

} // namespace

TkPoint tkPlaceBeside(const TkRect& other, int width, int height, const TkRect& screen, int gap) {
    int xFirst, xLast, yFirst, yLast;
    startRange(screen.x, screen.width, width, &xFirst, &xLast);
    startRange(screen.y, screen.height, height, &yFirst, &yLast);
    const int level = std::clamp(other.y, yFirst, yLast); // tops level, as far as the screen allows

    const int right = other.x + other.width + gap;
    if (right >= xFirst && right <= xLast) return {right, level};
    const int left = other.x - gap - width;
    if (left >= xFirst && left <= xLast) return {left, level};

    // No room on either side: against the screen's right or left edge, whichever covers less of the other
    // window's width; then level, below or above, whichever covers less of its height.
    const long coverLast = covered(xLast, width, other.x, other.width);
    const long coverFirst = covered(xFirst, width, other.x, other.width);
    const int x = coverLast <= coverFirst ? xLast : xFirst;
    if (std::min(coverLast, coverFirst) == 0) return {x, level}; // room beside it, though not for the gap
    int y = level;
    for (const int candidate : {yLast, yFirst}) {
        if (covered(candidate, height, other.y, other.height) < covered(y, height, other.y, other.height))
            y = candidate;
    }
    return {x, y};
}
