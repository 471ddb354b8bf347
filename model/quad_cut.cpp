// quad_cut.cpp - a quadrilateral's base cut into two triangles (see quad_cut.h).
//
// Everything rests on turn(a, b, c), twice the signed area of the triangle a, b, c: positive when it runs
// anticlockwise, negative when clockwise, 0 when the three points lie on one line.
//
// Two sides cross when each has its two ends strictly on opposite sides of the other's line; a corner that
// only touches another side is no crossing, and such an outline is cut as a simple one. The crossing point is
// a + t (b - a), where t = turn(c, d, a) / (turn(c, d, a) - turn(c, d, b)) is how far along a-b the line c-d
// lies: the two turns have opposite signs, so the division is safe and t lies strictly between 0 and 1.
//
// A simple outline is cut along the diagonal from corner 0 to corner 2 unless the two triangles that diagonal
// makes turn opposite ways (one is outside the outline: the inward corner is 1 or 3); then along the diagonal
// from 1 to 3. Each triangle is turned to run anticlockwise; one without area follows the outline's turn.
#include "model/quad_cut.h"

namespace {

double turn(const double a[2], const double b[2], const double c[2]) {
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

int sign(double v) {
    return (v > 0.0) - (v < 0.0);
}

bool opposite(double u, double v) {
    return sign(u) * sign(v) < 0;
}

// Whether side a-b and side c-d cross at a point strictly inside both.
bool crossStrictly(const double a[2], const double b[2], const double c[2], const double d[2]) {
    return opposite(turn(a, b, c), turn(a, b, d)) && opposite(turn(c, d, a), turn(c, d, b));
}

// Where side a-b crosses side c-d (crossStrictly holds).
void crossing(const double a[2], const double b[2], const double c[2], const double d[2], double at[2]) {
    const double ta = turn(c, d, a);
    const double t = ta / (ta - turn(c, d, b));
    at[0] = a[0] + t * (b[0] - a[0]);
    at[1] = a[1] + t * (b[1] - a[1]);
}

// Triangle t of the cut through points a, b, c, turned anticlockwise; one without area turns as facing says
// (+1 anticlockwise as given, -1 the other way).
void setTriangle(QuadCut& cut, int t, int a, int b, int c, int facing) {
    const int s = sign(turn(cut.point[a], cut.point[b], cut.point[c]));
    const bool flip = s < 0 || (s == 0 && facing < 0);
    cut.triangle[t][0] = a;
    cut.triangle[t][1] = flip ? c : b;
    cut.triangle[t][2] = flip ? b : c;
}

// A self-crossing outline: the crossing point X (index 4) and the triangles (X, p, q) and (X, r, s), each
// with its three edges on the outline.
void cutBowTie(QuadCut& cut, int p, int q, int r, int s) {
    cut.pointCount = 5;
    setTriangle(cut, 0, 4, p, q, 1);
    setTriangle(cut, 1, 4, r, s, 1);
    cut.edgeCount = 6;
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < 3; ++k) {
            cut.edge[3 * t + k][0] = cut.triangle[t][k];
            cut.edge[3 * t + k][1] = cut.triangle[t][(k + 1) % 3];
        }
    }
}

// A simple (or degenerate) outline, cut along the diagonal from corner d to corner d + 2 (d = 0 or 1).
void cutSimple(QuadCut& cut, int d) {
    const double(*p)[2] = cut.point;
    const int facing = sign(turn(p[0], p[1], p[2]) + turn(p[0], p[2], p[3])) < 0 ? -1 : 1;
    cut.pointCount = 4;
    setTriangle(cut, 0, d, d + 1, d + 2, facing);
    setTriangle(cut, 1, d, d + 2, (d + 3) % 4, facing);
    cut.edgeCount = 4;
    for (int i = 0; i < 4; ++i) {
        const int from = facing > 0 ? i : (4 - i) % 4; // 0, 3, 2, 1 when the corners run clockwise
        const int to = facing > 0 ? (i + 1) % 4 : 3 - i;
        cut.edge[i][0] = from;
        cut.edge[i][1] = to;
    }
}

} // namespace

void cutQuad(const double corner[4][2], QuadCut& cut) {
    cut = QuadCut{};
    for (int i = 0; i < 4; ++i) {
        cut.point[i][0] = corner[i][0];
        cut.point[i][1] = corner[i][1];
    }
    const double(*p)[2] = cut.point;
    if (crossStrictly(p[0], p[1], p[2], p[3])) {
        crossing(p[0], p[1], p[2], p[3], cut.point[4]);
        cutBowTie(cut, 1, 2, 3, 0);
    } else if (crossStrictly(p[1], p[2], p[3], p[0])) {
        crossing(p[1], p[2], p[3], p[0], cut.point[4]);
        cutBowTie(cut, 2, 3, 0, 1);
    } else {
        const bool outside02 = opposite(turn(p[0], p[1], p[2]), turn(p[0], p[2], p[3]));
        cutSimple(cut, outside02 ? 1 : 0);
    }
}

int quadCutDiagonal(const QuadCut& cut) {
    return cut.pointCount == 5 ? -1 : cut.triangle[0][0];
}

bool quadConvex(const double corner[4][2]) {
    int left = 0, right = 0;
    for (int i = 0; i < 4; ++i) {
        const double t = turn(corner[i], corner[(i + 1) % 4], corner[(i + 2) % 4]);
        left += t > 0.0;
        right += t < 0.0;
    }
    return left == 4 || right == 4;
}
