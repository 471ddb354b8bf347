// quad.cpp - the quadrilateral's text form, corners and editing operations.
#include "model/quad.h"

#include "model/shared_scanner.h"

#include <cmath>

static_assert(alignof(Quad) <= 8, "primitives come from the pool, which aligns to 8 bytes");

namespace {

bool validIndex(int index) {
    return index >= 0 && index < 4;
}

} // namespace

// The base constructor runs first, so the quadrilateral is already in the model list when its
// corners get their values.
Quad::Quad(bool atFront) : Prm(PRM_QUAD, atFront), vtx{{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}} {}

int Quad::readGeom(FILE* stream) {
    double v[8];
    SharedScanner in(stream);
    const int count = scanGeom(*in.operator->(), v);
    if (count == 2) setGeom(v);
    return count;
}

int Quad::scanGeom(TextScanner& in, double v[8]) {
    // The value 2 stands for "no short read so far". Counts of 2, 1, 2, 0 leave 1 here, and later
    // short reads don't replace it.
    int firstShort = 2;
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        count = in.readDoubles(v + 2 * i, 2);
        if (count != 2 && firstShort == 2) firstShort = count;
    }
    return firstShort != 2 ? firstShort : count;
}

void Quad::setGeom(const double v[8]) {
    for (int i = 0; i < 4; ++i) {
        vtx[i][0] = v[2 * i];
        vtx[i][1] = v[2 * i + 1];
    }
}

int Quad::writeGeom(FILE* stream) const {
    int result = 0;
    for (int i = 0; i < 4; ++i)
        result = std::fprintf(stream, "%g %g\n", vtx[i][0], vtx[i][1]);
    return result;
}

void Quad::setVertex(int index, double x, double y) {
    if (!validIndex(index)) return;
    vtx[index][0] = x;
    vtx[index][1] = y;
}

void Quad::getVertex(int index, double& x, double& y) const {
    if (!validIndex(index)) return;
    x = vtx[index][0];
    y = vtx[index][1];
}

// Sets four of the eight coordinates and setEndPoint sets the other four, so the two calls work in
// either order. Start (1, 2) and end (5, 4) give corners (1, 2), (5, 2), (5, 4), (1, 4).
void Quad::setStartPoint(double x, double y) {
    vtx[0][0] = x;
    vtx[0][1] = y;
    vtx[1][1] = y;
    vtx[3][0] = x;
}

void Quad::setEndPoint(double x, double y) {
    vtx[1][0] = x;
    vtx[2][0] = x;
    vtx[2][1] = y;
    vtx[3][1] = y;
}

int Quad::pickVertex(double x, double y, double tol, int& index) const {
    for (int i = 0; i < 4; ++i) {
        // The square's border counts as a hit. Where corners overlap, the lowest index wins; a
        // miss leaves index untouched.
        if (std::fabs(vtx[i][0] - x) <= tol && std::fabs(vtx[i][1] - y) <= tol) {
            index = i;
            return 1;
        }
    }
    return 0;
}

void Quad::translate(double dx, double dy) {
    for (auto& corner : vtx) {
        corner[0] += dx;
        corner[1] += dy;
    }
}

void Quad::translateVertex(int index, double dx, double dy) {
    if (!validIndex(index)) return;
    vtx[index][0] += dx;
    vtx[index][1] += dy;
}

void Quad::translateSide(int index, double dx, double dy) {
    // translateVertex's own check is not enough: index -1 would wrap to corner 0 below and move
    // it.
    if (!validIndex(index)) return;
    translateVertex(index, dx, dy);
    // Side 3 wraps round to corner 0.
    translateVertex((index + 1) % 4, dx, dy);
}

void Quad::getBox(double& xmin, double& xmax, double& ymin, double& ymax) const {
    // Starting from corner 0 instead of zero keeps the box right when all corners lie on one side
    // of the origin.
    double x0 = vtx[0][0], x1 = vtx[0][0], y0 = vtx[0][1], y1 = vtx[0][1];
    for (int i = 1; i < 4; ++i) {
        if (vtx[i][0] < x0) x0 = vtx[i][0];
        if (vtx[i][0] > x1) x1 = vtx[i][0];
        if (vtx[i][1] < y0) y0 = vtx[i][1];
        if (vtx[i][1] > y1) y1 = vtx[i][1];
    }
    xmin = x0;
    xmax = x1;
    ymin = y0;
    ymax = y1;
}
