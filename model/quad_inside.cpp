// quad_inside.cpp - whether a point lies on a quadrilateral's base: the crossing number of a ray.
//
// The ray runs from the point towards +x; each side it crosses flips the answer. A side's end at the ray's
// own height counts only when the side's other end lies above the ray, so a corner the ray grazes is counted
// once or not at all, and horizontal sides never count. Consequently points on a left or bottom side are
// inside and points on a right or top side are outside.
#include "model/quad.h"

namespace {

// Whether the ray from (px, py) towards +x crosses the side (x1, y1)-(x2, y2).
bool rayCrosses(double px, double py, double x1, double y1, double x2, double y2) {
    if (y1 == y2) return false;                                     // horizontal
    if ((y1 > py && y2 > py) || (y1 < py && y2 < py)) return false; // wholly above or below
    if (x1 < px && x2 < px) return false;                           // wholly to the left
    if (py == y1) return py < y2 && px < x1;                        // first end on the ray
    if (py == y2) return py < y1 && px < x2;                        // second end on the ray
    if (x1 > px && x2 > px) return true;                            // wholly to the right
    double xi = (x1 - x2 == 0.0) ? x1 : x1 + (py - y1) * (x1 - x2) / (y1 - y2);
    return px < xi;
}

} // namespace

int Quad::isInside(double px, double py) const {
    int crossings = 0;
    for (int i = 0; i < 4; ++i) {
        const double* a = vtx[i];
        const double* b = vtx[(i + 1) % 4];
        if (rayCrosses(px, py, a[0], a[1], b[0], b[1])) ++crossings;
    }
    return crossings % 2;
}
