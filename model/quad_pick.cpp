// quad_pick.cpp - which side of a quadrilateral passes near a point: a clipping test against a small square.
//
// Each side is tested against the square of half-side tol around the point with outcodes (left of, right of,
// below, above the square). The side's second end keeps its outcode; the first end is moved along the side
// onto the first boundary it violates, in the order left, right, bottom, top, until either both ends lie
// beyond one boundary (a miss) or the first end lies in the square (a hit).
#include "model/quad.h"

namespace {

struct Square {
    double xmin, xmax, ymin, ymax;
};

enum : unsigned { LEFT = 1, RIGHT = 2, BELOW = 4, ABOVE = 8 };

unsigned outcode(const Square& s, double x, double y) {
    unsigned code = 0;
    if (x < s.xmin) code |= LEFT;
    if (x > s.xmax) code |= RIGHT;
    if (y < s.ymin) code |= BELOW;
    if (y > s.ymax) code |= ABOVE;
    return code;
}

// Whether the side from (x1, y1) to (x2, y2) meets the square.
bool sideMeetsSquare(const Square& s, double x1, double y1, double x2, double y2) {
    const unsigned code2 = outcode(s, x2, y2);
    for (;;) {
        const unsigned code1 = outcode(s, x1, y1);
        if (code1 & code2) return false; // both beyond one boundary
        if (code1 == 0) return true;     // first end in the square
        if (code1 & LEFT) {
            y1 += (y2 - y1) * (s.xmin - x1) / (x2 - x1);
            x1 = s.xmin;
        } else if (code1 & RIGHT) {
            y1 += (y2 - y1) * (s.xmax - x1) / (x2 - x1);
            x1 = s.xmax;
        } else if (code1 & BELOW) {
            x1 += (x2 - x1) * (s.ymin - y1) / (y2 - y1);
            y1 = s.ymin;
        } else {
            x1 += (x2 - x1) * (s.ymax - y1) / (y2 - y1);
            y1 = s.ymax;
        }
    }
}

} // namespace

int Quad::pickSide(double x, double y, double tol, int& index) const {
    const Square square{x - tol, x + tol, y - tol, y + tol};
    for (int i = 0; i < 4; ++i) {
        const double* a = vtx[i];
        const double* b = vtx[(i + 1) % 4];
        if (sideMeetsSquare(square, a[0], a[1], b[0], b[1])) {
            index = i;
            return 1;
        }
    }
    return 0;
}
