// circ.cpp - the circle's text form, control points and geometric operations.
#include "model/circ.h"

#include "model/shared_scanner.h"

#include <cmath>

static_assert(alignof(Circ) <= 8, "primitives come from the pool, which aligns to 8 bytes");

namespace {

// Only translateVertex keeps to this floor; reading, setVertex and setEndPoint may leave a smaller
// radius, even 0.
constexpr double MIN_RADIUS = 0.001;

double distance(double x0, double y0, double x1, double y1) {
    double dx = x1 - x0, dy = y1 - y0;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

Circ::Circ(bool atFront) : Prm(PRM_CIRCLE, atFront), cx(0.0), cy(0.0), radius(1.0) {}

int Circ::readGeom(FILE* stream) {
    double v[3];
    SharedScanner in(stream);
    const int count = scanGeom(*in.operator->(), v);
    if (count == 3) setGeom(v);
    return count;
}

int Circ::scanGeom(TextScanner& in, double v[3]) {
    const int count = in.readDoubles(v, 3);
    // The count is tested first because v[2] holds a number only after a full read.
    if (count == 3 && v[2] < 0.0) return 2; // no circle has a negative radius: as if the third had not read
    return count;
}

void Circ::setGeom(const double v[3]) {
    cx = v[0];
    cy = v[1];
    radius = v[2];
}

int Circ::writeGeom(FILE* stream) const {
    // %g keeps six significant digits, so a radius of 1234.567 is written as 1234.57 and reads
    // back as that.
    return std::fprintf(stream, "%g %g %g\n", cx, cy, radius);
}

void Circ::setVertex(int, double x, double y) {
    radius = distance(cx, cy, x, y);
}

void Circ::getVertex(int, double& x, double& y) const {
    x = cx + radius;
    y = cy;
}

void Circ::setStartPoint(double x, double y) {
    cx = x;
    cy = y;
}

void Circ::setEndPoint(double x, double y) {
    // Measured from the current centre, so setStartPoint has to come before this when a circle is
    // dragged out.
    radius = distance(cx, cy, x, y);
}

int Circ::isInside(double x, double y) const {
    return distance(cx, cy, x, y) <= radius ? 1 : 0;
}

// The tolerance is a square, not a disc: with tol 1, a click off by (1, 1) still hits. On a circle
// small enough for several points to match, the lowest index wins. Without a hit, index is left as
// it was.
int Circ::pickVertex(double x, double y, double tol, int& index) const {
    const double points[4][2] = {{cx + radius, cy}, {cx, cy + radius}, {cx - radius, cy}, {cx, cy - radius}};
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(points[i][0] - x) <= tol && std::fabs(points[i][1] - y) <= tol) {
            index = i;
            return 1;
        }
    }
    return 0;
}

int Circ::pickSide(double, double, double, int&) const {
    return 0;
}

void Circ::translate(double dx, double dy) {
    cx += dx;
    cy += dy;
}

// A move that would bring the point nearer to the centre than MIN_RADIUS, or past it, is dropped
// whole rather than clamped. With cx = 10 and radius 5, point 0 lies at 15: dx = -3 gives nx = 12
// and radius 2, while dx = -6 gives nx = 9 and the radius stays 5.
void Circ::translateVertex(int index, double dx, double dy) {
    switch (index) {
    case 0: {
        double nx = cx + radius + dx;
        if (nx >= cx + MIN_RADIUS) radius = nx - cx;
        break;
    }
    case 1: {
        double ny = cy + radius + dy;
        if (ny >= cy + MIN_RADIUS) radius = ny - cy;
        break;
    }
    // Mirrored for the left point: a negative dx moves it outwards, so the radius grows.
    case 2: {
        double nx = cx - radius + dx;
        if (nx <= cx - MIN_RADIUS) radius = cx - nx;
        break;
    }
    case 3: {
        double ny = cy - radius + dy;
        if (ny <= cy - MIN_RADIUS) radius = cy - ny;
        break;
    }
    default: // not a control point
        break;
    }
}

void Circ::translateSide(int, double, double) {}

void Circ::getBox(double& xmin, double& xmax, double& ymin, double& ymax) const {
    xmin = cx - radius;
    xmax = cx + radius;
    ymin = cy - radius;
    ymax = cy + radius;
}
