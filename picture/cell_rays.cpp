// cell_rays.cpp - cells drawn by one ray per pixel (see cell_rays.h).
#include "picture/cell_rays.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "canvas2d/canvas2d.h"
#include "model/circ.h"
#include "model/circle_steps.h"
#include "model/prm.h"
#include "model/quad.h"
#include "model/quad_cut.h"
#include "picture/matrix_inverse.h"
#include "picture/work_parts.h"
#include "zbuffer/face_view.h"
#include "zbuffer/batch.h"
#include "zbuffer/projection.h"

namespace {

constexpr double kPrimitivesPerBin = 2.0;
constexpr int kWidestSpan = 4;       // bins a castable primitive's box spans along x and along y, at most
constexpr int kMargin = kWidestSpan; // bins around the centres' rectangle, for the boxes reaching out
constexpr int kBandRows = 16;        // rows the two threads take in turn

int binIndex(double v, double origin, double size, int count) {
    const double i = std::floor((v - origin) / size);
    return i > 0.0 ? (i < count - 1 ? static_cast<int>(i) : count - 1) : 0; // NaN: 0
}

// Where a primitive goes: its box's first bin, and how many more columns (low two bits) and rows it spans;
// kNowhere for a primitive rays cannot draw (not finite, wider than kWidestSpan bins, or a quadrilateral
// whose outline is not convex).
constexpr std::uint8_t kNowhere = 0xFF;
// A place kept as one word: the first bin shifted by kSpanBits, and the span; kNoPlace for kNowhere. So
// there may be fewer than kMostBins bins.
constexpr int kSpanBits = 4;
constexpr std::uint32_t kSpanMask = (1u << kSpanBits) - 1, kNoPlace = 0xFFFFFFFFu;
constexpr std::size_t kMostBins = std::size_t{1} << (32 - kSpanBits);

std::uint8_t placeOf(const RayBins& b, const Prm& p, std::uint32_t& first) {
    double xmin, xmax, ymin, ymax;
    p.getBox(xmin, xmax, ymin, ymax);
    // the height is not read: it may change meanwhile on another thread, and the cells hold only finite ones
    const bool finite =
        std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax);
    if (!finite || (p.kind != PRM_CIRCLE && !quadConvex(static_cast<const Quad&>(p).vtx))) return kNowhere;
    const int c0 = binIndex(xmin, b.x0, b.size, b.columns), c1 = binIndex(xmax, b.x0, b.size, b.columns);
    const int r0 = binIndex(ymin, b.y0, b.size, b.rows), r1 = binIndex(ymax, b.y0, b.size, b.rows);
    if (c1 - c0 >= kWidestSpan || r1 - r0 >= kWidestSpan) return kNowhere;
    first = static_cast<std::uint32_t>(r0) * b.columns + c0;
    return static_cast<std::uint8_t>((r1 - r0) << 2 | (c1 - c0));
}

// Calls f(bin) for every bin of a place.
template <typename F>
void forBins(const RayBins& b, std::uint32_t first, std::uint8_t span, F f) {
    for (int row = 0; row <= span >> 2; ++row)
        for (int column = 0; column <= (span & 3); ++column)
            f(first + static_cast<std::uint32_t>(row) * b.columns + column);
}

void planBins(RayBins& b, std::size_t primitives, double x0, double y0, double width, double height) {
    const double area = std::fmax(width, 0.0) * std::fmax(height, 0.0);
    const double bins = std::fmax(1.0, primitives / kPrimitivesPerBin);
    double size = area > 0.0 ? std::sqrt(area / bins) : std::fmax(std::fmax(width, height), 0.0) / bins;
    if (!(size > 0.0) || !std::isfinite(size)) size = 1.0;
    // no more bins than primitives along a side, whatever the shape of the rectangle
    const double most = std::fmax(1.0, bins);
    size = std::fmax(size, std::fmax(width, height) / most);
    b.size = size;
    b.x0 = x0 - kMargin * size;
    b.y0 = y0 - kMargin * size;
    b.columns = static_cast<int>(std::fmin(most, std::ceil(width / size))) + 1 + 2 * kMargin;
    b.rows = static_cast<int>(std::fmin(most, std::ceil(height / size))) + 1 + 2 * kMargin;
}

// ---- One ray

struct Ray {
    double o[3], d[3]; // from the near plane (t = 0) to the far plane (t = 1)
};

struct Hit {
    double t = HUGE_VAL;
    const Prm* prm = nullptr;
    double normal[3] = {0, 0, 0};
    int winding = 1;
};

// The ray's stretch [t0, t1] inside the heights zlo .. zhi; false when it has none.
bool heightSpan(const Ray& ray, double zlo, double zhi, double& t0, double& t1, int& face) {
    if (ray.d[2] == 0.0) {
        t0 = -HUGE_VAL;
        t1 = HUGE_VAL;
        face = 0;
        return ray.o[2] >= zlo && ray.o[2] <= zhi;
    }
    const double a = (zlo - ray.o[2]) / ray.d[2], b = (zhi - ray.o[2]) / ray.d[2];
    t0 = a < b ? a : b;
    t1 = a < b ? b : a;
    face = ray.d[2] < 0.0 ? 1 : -1; // through the top, or through the bottom
    return true;
}

// The stretch of the ray's line over the disc of centre (cx, cy) and that radius; false when it misses.
bool overCircle(const Ray& ray, double cx, double cy, double radius, double& t0, double& t1) {
    const double ox = ray.o[0] - cx, oy = ray.o[1] - cy;
    const double a = ray.d[0] * ray.d[0] + ray.d[1] * ray.d[1];
    const double b = ray.d[0] * ox + ray.d[1] * oy, cc = ox * ox + oy * oy - radius * radius;
    if (a == 0.0) {
        t0 = -HUGE_VAL;
        t1 = HUGE_VAL;
        return cc <= 0.0;
    }
    const double disc = b * b - a * cc;
    if (disc < 0.0) return false;
    const double root = std::sqrt(disc);
    t0 = (-b - root) / a;
    t1 = (-b + root) / a;
    return true;
}

// Twice the signed area of a polygon: positive when its corners run anticlockwise.
double twiceArea(const double (*v)[2], int n) {
    double twice = 0.0;
    for (int i = 0; i < n; ++i)
        twice += v[i][0] * v[(i + 1) % n][1] - v[(i + 1) % n][0] * v[i][1];
    return twice;
}

// The stretch of the ray's line over a convex polygon of n corners, and the side it enters by (-1: none,
// the line is vertical); false when it misses.
bool overPolygon(const Ray& ray, const double (*v)[2], int n, double& t0, double& t1, int& side) {
    const double turn =
        twiceArea(v, n) < 0.0 ? -1.0 : 1.0; // inside lies left of every side when anticlockwise
    t0 = -HUGE_VAL;
    t1 = HUGE_VAL;
    side = -1;
    for (int i = 0; i < n; ++i) {
        const double ex = v[(i + 1) % n][0] - v[i][0], ey = v[(i + 1) % n][1] - v[i][1];
        const double at = turn * (ex * (ray.o[1] - v[i][1]) - ey * (ray.o[0] - v[i][0]));
        const double rate = turn * (ex * ray.d[1] - ey * ray.d[0]);
        if (rate == 0.0) {
            if (at < 0.0) return false;
            continue;
        }
        const double t = -at / rate;
        if (rate > 0.0 && t > t0) {
            t0 = t;
            side = i;
        } else if (rate < 0.0 && t < t1) {
            t1 = t;
        }
    }
    return t0 <= t1;
}

// The outward normal of side i of a convex polygon.
void sideNormal(const double (*v)[2], int n, int i, double normal[3]) {
    const double turn = twiceArea(v, n) < 0.0 ? -1.0 : 1.0;
    normal[0] = turn * (v[(i + 1) % n][1] - v[i][1]);
    normal[1] = -turn * (v[(i + 1) % n][0] - v[i][0]);
    normal[2] = 0.0;
}

// Where the ray enters a solid: at t, through a side or through the top or the bottom.
struct Entry {
    double t;
    bool throughSide;
};

// The entry into a solid from the ray's stretches over its base, [b0, b1], and within its heights,
// [z0, z1]; false when the ray does not enter it from t = 0 on.
bool enters(double b0, double b1, double z0, double z1, Entry& e) {
    e.throughSide = b0 > z0;
    e.t = e.throughSide ? b0 : z0;
    return e.t <= (z1 < b1 ? z1 : b1) && e.t >= 0.0;
}

// The circle as the still frame draws it: a polygon of as many sides as its size on the screen asks for
// (face_view.h), or the round rim where that is all 32.
void meetCircle(const ZbRaster& r, const Ray& ray, const Circ& c, double z0, double z1, int face, Hit& hit) {
    double b0, b1;
    const double reach = circleAreaScale(4) * c.radius; // no polygon of fewer sides reaches farther out
    if (!overCircle(ray, c.cx, c.cy, reach, b0, b1)) return;
    const double h = 0.5 * c.height;
    const int sides = zbCircleSides(zbProjectedRadius(r, c.cx, c.cy, h, c.radius, h));
    double rim[CIRCLE_SEGMENTS][2];
    int side = -1;
    if (sides == CIRCLE_SEGMENTS
            ? !overCircle(ray, c.cx, c.cy, c.radius, b0, b1)
            : (circleSideRim(c.cx, c.cy, c.radius, sides, rim), !overPolygon(ray, rim, sides, b0, b1, side)))
        return;
    Entry e;
    if (!enters(b0, b1, z0, z1, e) || !(e.t < hit.t)) return;
    hit.t = e.t;
    hit.prm = &c;
    hit.winding = 1;
    if (!e.throughSide) {
        hit.normal[0] = hit.normal[1] = 0.0;
        hit.normal[2] = face;
        hit.winding = face < 0 ? -1 : 1; // the bottom runs clockwise around its normal
    } else if (side >= 0) { // a side of fewer stands for an arc of the rim: lit as its middle would be
        hit.normal[0] = 0.5 * (rim[side][0] + rim[(side + 1) % sides][0]) - c.cx;
        hit.normal[1] = 0.5 * (rim[side][1] + rim[(side + 1) % sides][1]) - c.cy;
        hit.normal[2] = 0.0;
    } else { // the 32 sides blend their rim points' normals: the normal where the ray meets it
        hit.normal[0] = ray.o[0] + e.t * ray.d[0] - c.cx;
        hit.normal[1] = ray.o[1] + e.t * ray.d[1] - c.cy;
        hit.normal[2] = 0.0;
    }
}

void meetQuad(const Ray& ray, const Quad& q, double z0, double z1, int face, Hit& hit) {
    double b0, b1;
    int side;
    Entry e;
    if (!overPolygon(ray, q.vtx, 4, b0, b1, side) || !enters(b0, b1, z0, z1, e) || !(e.t < hit.t)) return;
    hit.t = e.t;
    hit.prm = &q;
    hit.winding = 1;
    if (e.throughSide && side >= 0) {
        sideNormal(q.vtx, 4, side, hit.normal);
        return;
    }
    hit.normal[0] = hit.normal[1] = 0.0;
    hit.normal[2] = face;
    if (q.height == 0.0) { // a flat base faces up, lit as its corners turn
        hit.normal[2] = 1.0;
        hit.winding = twiceArea(q.vtx, 4) < 0.0 ? -1 : 1;
    }
}

// Takes the primitive where the ray enters it before the hit so far (from t = 0 on).
void meet(const ZbRaster& r, const Ray& ray, const Prm& p, Hit& hit) {
    double z0, z1;
    int face;
    const double h = p.height;
    if (!heightSpan(ray, h < 0.0 ? h : 0.0, h > 0.0 ? h : 0.0, z0, z1, face)) return;
    if (p.kind == PRM_CIRCLE)
        meetCircle(r, ray, static_cast<const Circ&>(p), z0, z1, face, hit);
    else
        meetQuad(ray, static_cast<const Quad&>(p), z0, z1, face, hit);
}

struct Caster {
    const ZbRaster& r;
    const RayPass& pass;
    const RayBins& bins;
    const PrmOrder& order;
    const Prm* leftOut;
    double inverse[16];      // the raster's matrix inverted, row by row
    double levelLight[2][2]; // k of a bottom [0] or a top [1] seen from its back [0] or front [1]

    // The primitives of one bin against the ray, which lies between the heights zlo and zhi over the bin: a
    // solid wholly below or above that is not met there.
    void meetBin(const Ray& ray, int column, int row, double zlo, double zhi, Hit& hit) const {
        const std::size_t b = static_cast<std::size_t>(row) * bins.columns + column;
        for (std::uint32_t k = bins.starts[b]; k < bins.starts[b + 1]; ++k) {
            const std::uint32_t i = bins.entries[k];
            if (order[i] == leftOut) continue;
            const Prm& p = *order[i];
            const bool below = p.height < zlo && 0.0 < zlo, above = p.height > zhi && 0.0 > zhi;
            if (!below && !above) meet(r, ray, p, hit);
        }
    }

    // The bins the ray crosses from t0 to t1, in order, until a bin ends beyond the nearest hit.
    void walk(const Ray& ray, double t0, double t1, Hit& hit) const {
        const double x = ray.o[0] + t0 * ray.d[0], y = ray.o[1] + t0 * ray.d[1];
        int column = binIndex(x, bins.x0, bins.size, bins.columns);
        int row = binIndex(y, bins.y0, bins.size, bins.rows);
        const int stepX = ray.d[0] > 0.0 ? 1 : -1, stepY = ray.d[1] > 0.0 ? 1 : -1;
        const double dx = std::fabs(ray.d[0]) > 0.0 ? bins.size / std::fabs(ray.d[0]) : HUGE_VAL;
        const double dy = std::fabs(ray.d[1]) > 0.0 ? bins.size / std::fabs(ray.d[1]) : HUGE_VAL;
        const double edgeX = bins.x0 + (column + (stepX > 0)) * bins.size;
        const double edgeY = bins.y0 + (row + (stepY > 0)) * bins.size;
        double nextX = std::fabs(ray.d[0]) > 0.0 ? (edgeX - ray.o[0]) / ray.d[0] : HUGE_VAL;
        double nextY = std::fabs(ray.d[1]) > 0.0 ? (edgeY - ray.o[1]) / ray.d[1] : HUGE_VAL;
        for (double start = t0;;) {
            const double end = nextX < nextY ? nextX : nextY;
            const double z0 = ray.o[2] + start * ray.d[2], z1 = ray.o[2] + (end < t1 ? end : t1) * ray.d[2];
            meetBin(ray, column, row, z0 < z1 ? z0 : z1, z0 < z1 ? z1 : z0, hit);
            if (hit.t <= end || end >= t1) return;
            start = end;
            if (nextX < nextY) {
                column += stepX;
                nextX += dx;
                if (column < 0 || column >= bins.columns) return;
            } else {
                row += stepY;
                nextY += dy;
                if (row < 0 || row >= bins.rows) return;
            }
        }
    }

    // The world point of NDC (x, y, z).
    void unproject(double x, double y, double z, double p[3]) const {
        const double* m = inverse;
        const double w = m[12] * x + m[13] * y + m[14] * z + m[15];
        for (int k = 0; k < 3; ++k)
            p[k] = (m[4 * k] * x + m[4 * k + 1] * y + m[4 * k + 2] * z + m[4 * k + 3]) / w;
    }

    void pixel(int column, int row, std::uint32_t* depth, std::uint32_t* pixels) const {
        const double x = 2.0 * column / (r.width - 1) - 1.0, y = 2.0 * row / (r.height - 1) - 1.0;
        Ray ray;
        double far[3];
        unproject(x, y, -1.0, ray.o);
        unproject(x, y, 1.0, far);
        for (int k = 0; k < 3; ++k)
            ray.d[k] = far[k] - ray.o[k];
        double t0, t1;
        int face;
        if (!heightSpan(ray, pass.zlo, pass.zhi, t0, t1, face)) return;
        t0 = t0 > 0.0 ? t0 : 0.0;
        t1 = t1 < 1.0 ? t1 : 1.0;
        if (!(t0 <= t1)) return;
        Hit hit;
        walk(ray, t0, t1, hit);
        if (!hit.prm) return;
        double p[3];
        for (int k = 0; k < 3; ++k)
            p[k] = ray.o[k] + hit.t * ray.d[k];
        const double* m = r.matrix;
        const double w = m[12] * p[0] + m[13] * p[1] + m[14] * p[2] + m[15];
        const std::uint32_t d = prjDepth((m[8] * p[0] + m[9] * p[1] + m[10] * p[2] + m[11]) / w);
        if (d <= *depth) return;
        *depth = d;
        *pixels = static_cast<std::uint32_t>(shade(hit, p)) & 0xFFFFFFu;
    }

    // zbShadeFace's colour, the light of a top or a bottom taken from those worked out for the picture.
    long shade(const Hit& hit, const double point[3]) const {
        const bool front = zbFrontFacing(r, hit.normal, point, hit.winding);
        const bool level = hit.normal[0] == 0.0 && hit.normal[1] == 0.0;
        const double k = level ? levelLight[hit.normal[2] > 0.0][front] : zbLightFactor(r, hit.normal, front);
        return zbBlendLit(hit.prm->color, k, k, 0.0);
    }

    // Rows first, first + 2 * kBandRows, ... in bands of kBandRows (every band where step is 1).
    void rows(int first, int step, std::uint32_t* image) const {
        const int width = r.width;
        for (int band = first * kBandRows; band < r.height; band += step * kBandRows)
            for (int row = band; row < std::min(r.height, band + kBandRows); ++row) {
                const std::size_t at = static_cast<std::size_t>(row) * width;
                for (int column = 0; column < width; ++column)
                    if (pass.mask[at + column])
                        pixel(column, row, r.depth + static_cast<std::size_t>(row) * r.depthWidth + column,
                              image + at + column);
            }
    }
};

} // namespace

bool makeRayBins(const PrmOrder& order, const CellPlaces& cellOf, std::size_t cells, double x0, double y0,
                 double width, double height, RayBins& bins, std::vector<char>& castable,
                 const std::atomic<bool>* stop) {
    planBins(bins, order.size(), x0, y0, width, height);
    const std::size_t count = static_cast<std::size_t>(bins.columns) * bins.rows;
    if (count >= kMostBins) { // too many for a place in a word: no cell is drawn by rays
        castable.assign(cells, 0);
        return true;
    }
    // each primitive's place: its first bin, shifted, and its span (placeOf), or kNoPlace
    std::vector<std::uint32_t> places(order.size(), kNoPlace);
    const int parts = workPartsFor(ZB_ALL_THREADS);
    constexpr std::size_t kStride = 1 << 16; // primitives between two looks at stop
    inWorkParts(parts, [&](int k) {          // reads the primitives, writes their places
        const std::size_t to = order.size() * (k + 1) / parts;
        for (std::size_t from = order.size() * k / parts; from < to; from += kStride) {
            if (stop && stop->load(std::memory_order_relaxed)) return;
            cellOf.each(from, std::min(to, from + kStride), [&](std::size_t i, std::uint32_t cell) {
                std::uint32_t first;
                const std::uint8_t span = cell < cells ? placeOf(bins, *order[i], first) : kNowhere;
                if (span != kNowhere) places[i] = first << kSpanBits | span;
            });
        }
    });
    if (stop && stop->load()) return false; // no primitive is read from here on
    castable.assign(cells, 1);
    cellOf.each(0, order.size(), [&](std::size_t i, std::uint32_t cell) {
        if (cell < cells && places[i] == kNoPlace) castable[cell] = 0;
    });
    const auto binsOf = [&](std::size_t i, std::uint32_t cell, auto f) {
        if (cell < cells && castable[cell]) forBins(bins, places[i] >> kSpanBits, places[i] & kSpanMask, f);
    };
    bins.starts.assign(count + 1, 0);
    cellOf.each(0, order.size(),
                [&](std::size_t i, std::uint32_t cell) { // each bin's count, at starts[bin + 1]
                    binsOf(i, cell, [&bins](std::uint32_t bin) { ++bins.starts[bin + 1]; });
                });
    for (std::size_t b = 0; b < count; ++b) // starts[bin + 1]: where the bin's primitives end
        bins.starts[b + 1] += bins.starts[b];
    bins.entries.resize(bins.starts[count]);
    // from the back, so that each bin lists its primitives from the front: starts[bin + 1] comes down to
    // where the bin's primitives begin
    cellOf.eachBackwards(0, order.size(), [&](std::size_t i, std::uint32_t cell) {
        binsOf(i, cell, [&](std::uint32_t bin) {
            bins.entries[--bins.starts[bin + 1]] = static_cast<std::uint32_t>(i);
        });
    });
    std::copy(bins.starts.begin() + 1, bins.starts.end(), bins.starts.begin());
    bins.starts[count] = static_cast<std::uint32_t>(bins.entries.size());
    return true;
}

void markRays(const ZbRaster& r, RayPass& pass, double xlo, double xhi, double ylo, double yhi) {
    // raster column c samples NDC x = 2 c / (width - 1) - 1
    const double columns = 0.5 * (r.width - 1), rows = 0.5 * (r.height - 1);
    // column 0 and row 0 lie outside the window (face_view.h)
    const int c0 = std::max(1, static_cast<int>(std::floor((xlo + 1.0) * columns)));
    const int c1 = std::min(r.width - 1, static_cast<int>(std::ceil((xhi + 1.0) * columns)));
    const int r0 = std::max(1, static_cast<int>(std::floor((ylo + 1.0) * rows)));
    const int r1 = std::min(r.height - 1, static_cast<int>(std::ceil((yhi + 1.0) * rows)));
    for (int row = r0; row <= r1; ++row)
        std::fill(pass.mask.begin() + static_cast<std::ptrdiff_t>(row) * r.width + c0,
                  pass.mask.begin() + static_cast<std::ptrdiff_t>(row) * r.width + c1 + 1, 1);
}

void castRays(ZbRaster& r, const RayPass& pass, const RayBins& bins, const PrmOrder& order,
              const Prm* leftOut, int threads) {
    Caster caster{r, pass, bins, order, leftOut, {}, {}};
    for (int up = 0; up < 2; ++up)
        for (int front = 0; front < 2; ++front) {
            const double normal[3] = {0.0, 0.0, up ? 1.0 : -1.0};
            caster.levelLight[up][front] = zbLightFactor(r, normal, front);
        }
    const Canvas2D* canvas = r.canvas;
    if (!r.depth || !canvas || canvas->width != r.width || canvas->height != r.height ||
        !invertMatrix4(r.matrix, caster.inverse))
        return;
    std::uint32_t* image = canvas->pixels;
    const int parts = workPartsFor(threads);
    inWorkParts(parts, [&caster, image, parts](int k) { caster.rows(k, parts, image); });
}
