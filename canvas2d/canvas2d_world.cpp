// canvas2d_world.cpp - the 2D canvas's world-coordinate figures: arcs, sectors, polygons and marks.
//
// World points are mapped to pixel coordinates (doubles) through the active canvas's window. Outlines are
// drawn as pixel lines between the rounded points. Fills sample pixel centres: on each row y the polygon's
// edges are crossed at height y (an edge covers the rows from its lower end, included, to its upper end,
// excluded), the crossings are sorted and pixels x with xa <= x < xb are filled between each pair.
#include "canvas2d/canvas2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFar = 1.0e7; // pixel coordinates are kept within +-kFar before any integer conversion

struct Point {
    double x, y;
};

std::vector<Point> figure; // vertices of the figure under construction, in world coordinates
int figureMode = 0;        // 0: none begun

double keepNear(double v) {
    if (!(v > -kFar)) return -kFar; // also NaN
    return v > kFar ? kFar : v;
}

// Pixel coordinates of a world point, always finite and within +-kFar.
Point toPixel(const Canvas2D* c, double wx, double wy) {
    const double sx = c->wxmax != c->wxmin ? (c->width - 1) / (c->wxmax - c->wxmin) : 1.0;
    const double sy = c->wymax != c->wymin ? (c->height - 1) / (c->wymax - c->wymin) : 1.0;
    return {keepNear((wx - c->wxmin) * sx), keepNear((wy - c->wymin) * sy)};
}

int roundPixel(double v) {
    return static_cast<int>(std::floor(keepNear(v) + 0.5));
}

void drawClosed(const std::vector<Point>& pts) {
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % n];
        c2dLine(roundPixel(a.x), roundPixel(a.y), roundPixel(b.x), roundPixel(b.y));
    }
}

void fillEvenOdd(const std::vector<Point>& pts) {
    Canvas2D* c = c2dActiveCanvas;
    const std::size_t n = pts.size();
    if (n < 3) return;
    double ylo = pts[0].y, yhi = pts[0].y;
    for (const Point& p : pts) {
        ylo = std::min(ylo, p.y);
        yhi = std::max(yhi, p.y);
    }
    const int rowFirst = static_cast<int>(std::max(0.0, std::ceil(std::max(ylo, -1.0))));
    const int rowLast = static_cast<int>(std::min(double(c->height - 1), std::max(yhi, -1.0)));
    std::vector<double> xs;
    for (int y = rowFirst; y <= rowLast; ++y) {
        xs.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const Point& a = pts[i];
            const Point& b = pts[(i + 1) % n];
            const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
            if (!(y >= lo && y < hi)) continue; // edge does not cover this row
            xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int xa = roundPixel(std::ceil(std::max(xs[k], -1.0)));
            const int xb = roundPixel(std::ceil(std::min(xs[k + 1], double(c->width)))) - 1;
            if (xa <= xb) c2dLine(xa, y, xb, y);
        }
    }
}

// Points of the arc in pixel coordinates, enough of them for the chords to stay within about a pixel.
std::vector<Point> arcPoints(const Canvas2D* c, double xc, double yc, double w, double h, double a1,
                             double a2) {
    const Point centre = toPixel(c, xc, yc);
    const Point corner = toPixel(c, xc + 0.5 * w, yc + 0.5 * h);
    const double rx = std::fabs(corner.x - centre.x), ry = std::fabs(corner.y - centre.y);
    double span = a2 - a1;
    if (!(span >= 0)) span = 0;
    if (span > 360) span = 360;
    const double perimeter = (span / 360.0) * 2 * kPi * std::max(rx, ry);
    const int segments = static_cast<int>(std::min(2048.0, std::max(8.0, std::ceil(perimeter / 2))));
    std::vector<Point> pts;
    for (int k = 0; k <= segments; ++k) {
        const double a = (a1 + span * k / segments) * kPi / 180.0;
        pts.push_back({keepNear(centre.x + rx * std::cos(a)), keepNear(centre.y + ry * std::sin(a))});
    }
    return pts;
}

} // namespace

void c2dWindow(double xmin, double xmax, double ymin, double ymax) {
    Canvas2D* c = c2dActiveCanvas;
    if (!c) return;
    c->wxmin = xmin;
    c->wxmax = xmax;
    c->wymin = ymin;
    c->wymax = ymax;
}

void c2dWorldToPixel(double wx, double wy, int* px, int* py) {
    const Canvas2D* c = c2dActiveCanvas;
    if (!c) return;
    const Point p = toPixel(c, wx, wy);
    if (px) *px = roundPixel(p.x);
    if (py) *py = roundPixel(p.y);
}

void c2dArc(double xc, double yc, double w, double h, double a1, double a2) {
    const Canvas2D* c = c2dActiveCanvas;
    if (!c) return;
    const std::vector<Point> pts = arcPoints(c, xc, yc, w, h, a1, a2);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        c2dLine(roundPixel(pts[i].x), roundPixel(pts[i].y), roundPixel(pts[i + 1].x),
                roundPixel(pts[i + 1].y));
    }
}

void c2dSector(double xc, double yc, double w, double h, double a1, double a2) {
    const Canvas2D* c = c2dActiveCanvas;
    if (!c) return;
    std::vector<Point> pts = arcPoints(c, xc, yc, w, h, a1, a2);
    if (a2 - a1 < 360) pts.push_back(toPixel(c, xc, yc)); // a partial sector closes through its centre
    fillEvenOdd(pts);
}

void c2dBegin(int mode) {
    figure.clear();
    figureMode = mode;
}

void c2dVertex(double x, double y) {
    if (figureMode != 0) figure.push_back({x, y});
}

void c2dEnd() {
    const Canvas2D* c = c2dActiveCanvas;
    const int mode = figureMode;
    figureMode = 0;
    if (!c || figure.empty()) return;
    std::vector<Point> pts;
    for (const Point& p : figure)
        pts.push_back(toPixel(c, p.x, p.y));
    if (mode == C2D_CLOSED_LINES) drawClosed(pts);
    if (mode == C2D_FILL) fillEvenOdd(pts);
}

void c2dMark(double x, double y) {
    const Canvas2D* c = c2dActiveCanvas;
    if (!c) return;
    const Point p = toPixel(c, x, y);
    const int px = roundPixel(p.x), py = roundPixel(p.y);
    c2dLine(px - 3, py - 3, px + 3, py - 3);
    c2dLine(px + 3, py - 3, px + 3, py + 3);
    c2dLine(px + 3, py + 3, px - 3, py + 3);
    c2dLine(px - 3, py + 3, px - 3, py - 3);
}
