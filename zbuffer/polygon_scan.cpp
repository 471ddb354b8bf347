// polygon_scan.cpp - edge table, scan loop and span fill of one raster polygon (see polygon_scan.h).
//
// Rows. An edge between rows ya < yb covers the rows ya .. yb - 1: the row of its upper end is excluded, the
// row of its lower end included, so every row meets a closed polygon an even number of times. The scan runs
// from the top row down; on each row an active edge first steps (x -= dxdy, z -= dzdy) and then crosses the
// row at column truncate(x), so the upper end's own column is never used as a crossing. The steps are
// repeated subtractions, and the order of the edge table (a finished edge is replaced by the last one)
// decides the order of equal columns after the sort: a band scan takes the same steps and removals from
// the top row down to its own first row.
//
// Spans. A pair of crossings (xl, zl), (xr, zr) with xl < xr fills columns xl + 1 .. xr: the left crossing's
// pixel is left out, the right one's is filled. Depth starts at zl + dz with dz = (zr - zl) / (xr - xl) and
// grows by dz per pixel, by repeated addition. A pixel is visible when its depth is at least the stored one
// (equal depth wins: a later polygon overwrites an earlier one at the same depth); it then stores
// truncate(z) through a 64-bit integer, kept to 32 bits. Visible pixels form runs; a run of one is written as
// a pixel, a longer one as a horizontal line.
#include "zbuffer/polygon_scan.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "canvas2d/canvas2d.h"
#include "zbuffer/depth_tiles.h"
#include "zbuffer/projection.h"
#include "zbuffer/span_cover.h"

namespace {

// Runs of visible pixels through the active canvas: a pixel in the polygon's colour, or a line in the
// foreground colour (zbBeginPolygon set it to the same colour).
struct CanvasRuns {
    long color;
    DepthTiles* tiles;
    void operator()(int xs, int xe, int y) const {
        if (tiles) tiles->written(y, xs, xe);
        if (xs == xe)
            c2dPixel(xs, y, color);
        else
            c2dLine(xs, y, xe, y);
    }
};

// Runs written straight into an image, clipped to it as the canvas clips them.
struct ImageRuns {
    std::uint32_t* image;
    int width, height;
    std::uint32_t color;
    DepthTiles* tiles;
    void operator()(int xs, int xe, int y) const {
        if (tiles) tiles->written(y, xs, xe);
        if (y >= height || xs >= width) return;
        std::uint32_t* row = image + static_cast<std::size_t>(y) * width;
        std::fill(row + xs, row + (xe < width ? xe : width - 1) + 1, color);
    }
};

// Depths below this bound convert to a 64-bit integer without overflow, whatever the rounding of the steps.
constexpr double kIntegerDepthLimit = 1099511627776.0; // 2^40

// Fills columns x .. last of a span whose depths all lie in (0, 2^40). For such z and an integer s,
// z >= s exactly when truncate(z) >= s, so the test compares integers, and the truncation is the value
// stored. The sequence of z is the same repeated addition as everywhere.
template <class Runs>
inline void fillPositive(std::uint32_t* row, int x, int last, int y, double z, double dz, const Runs& runs) {
    while (x <= last) {
        // hidden stretch
        std::int64_t t = static_cast<std::int64_t>(z);
        while (t < row[x]) {
            z += dz;
            if (++x > last) return;
            t = static_cast<std::int64_t>(z);
        }
        // visible run
        const int start = x;
        do {
            row[x] = static_cast<std::uint32_t>(t);
            z += dz;
            if (++x > last) break;
            t = static_cast<std::int64_t>(z);
        } while (t >= row[x]);
        runs(start, x - 1, y);
    }
}

// The same for any depths: the test in floating point, the stored value through prjToDepth.
template <class Runs>
void fillAny(std::uint32_t* row, int x, int last, int y, double z, double dz, const Runs& runs) {
    int runStart = -1;
    for (; x <= last; ++x, z += dz) {
        if (z >= row[x]) { // visible (equal depth wins)
            row[x] = prjToDepth(z);
            if (runStart < 0) runStart = x;
        } else if (runStart >= 0) { // hidden: the run before it ends
            runs(runStart, x - 1, y);
            runStart = -1;
        }
    }
    if (runStart >= 0) runs(runStart, last, y);
}

// The depth step of a span, rise / columns. Most spans of a scene of small solids are one or two columns
// wide, and there the quotient is exact without a division: rise itself, or rise times one half.
inline double spanStep(double rise, int columns) {
    return columns == 1 ? rise : columns == 2 ? rise * 0.5 : rise / columns;
}

// Span fill on a depth row of a raster width columns wide, for left.x < right.x.
template <class Runs>
[[gnu::always_inline]] inline void fillSpan(std::uint32_t* row, int width, int y, const Crossing& left,
                                            const Crossing& right, const Runs& runs) {
    const int xl = left.x, xr = right.x, columns = xr - xl;
    const int first =
        xl + 1 > 0 ? xl + 1 : 0; // columns left of the raster are never met with clamped vertices
    const int last = xr < width ? xr : width - 1;
    if (first > last) return;
    // a span of one or two columns is filled straight away: looking at its stored depths first costs more
    if (columns > 2 && zbAllAbove(row, first, last, width, zbSpanDepthBound(left.z, right.z, columns)))
        return; // hidden
    const double dz = spanStep(right.z - left.z, columns);
    double z = left.z + dz;
    for (int x = xl + 1; x < first; ++x)
        z += dz;
    if (left.z >= 1.0 && right.z >= 1.0 && left.z < kIntegerDepthLimit && right.z < kIntegerDepthLimit)
        fillPositive(row, first, last, y, z, dz, runs);
    else
        fillAny(row, first, last, y, z, dz, runs);
}

// An edge's steps per row, dx / dy and dz / dy: the two divisions as one instruction where there is one.
inline void edgeSlopes(double dx, double dz, double dy, EdgeRecord& e) {
#if defined(__SSE2__)
    const __m128d q = _mm_div_pd(_mm_set_pd(dz, dx), _mm_set1_pd(dy));
    e.dxdy = _mm_cvtsd_f64(q);
    e.dzdy = _mm_cvtsd_f64(_mm_unpackhi_pd(q, q));
#else
    e.dxdy = dx / dy;
    e.dzdy = dz / dy;
#endif
}

// The edge table of a polygon whose vertices are whole pixels: its non-horizontal edges, their count, and
// the overall row range.
inline int edgesOf(const ZbRasterVertex* v, int n, EdgeRecord* table, int* ymin, int* ymax) {
    int lo = v[0].py, hi = v[0].py, count = 0;
    for (int i = 0; i < n; ++i) {
        const ZbRasterVertex& a = v[i];
        const ZbRasterVertex& b = v[i + 1 < n ? i + 1 : 0];
        if (a.py == b.py) continue; // horizontal in raster rows: no record
        EdgeRecord& e = table[count++];
        edgeSlopes(static_cast<double>(b.px - a.px),
                   static_cast<double>(b.depth) - static_cast<double>(a.depth),
                   static_cast<double>(b.py - a.py), e);
        const ZbRasterVertex& upper = a.py > b.py ? a : b;
        e.ymax = upper.py;
        e.ymin = a.py > b.py ? b.py : a.py;
        e.x = upper.px;
        e.z = upper.depth;
        if (e.ymin < lo) lo = e.ymin;
        if (e.ymax > hi) hi = e.ymax;
    }
    *ymin = lo;
    *ymax = hi;
    return count;
}

// The edge table of a polygon whose vertices are in fractions of a pixel (bits of them). Row r is sampled at
// height r exactly: an edge covers the rows r with lower < r <= upper of its ends' heights, and crosses
// row r where the line through its ends is at height r. So the record starts where the line is at height
// ymax, one row above the first it covers, and the first step takes it to that row. An edge between two
// rows covers none and gets no record.
inline int subpixelEdgesOf(const ZbRasterVertex* v, int n, EdgeRecord* table, int* ymin, int* ymax,
                           int bits) {
    const double unit = 1.0 / (1 << bits);
    int lo = v[0].py >> bits, hi = lo, count = 0;
    for (int i = 0; i < n; ++i) {
        const ZbRasterVertex& a = v[i];
        const ZbRasterVertex& b = v[i + 1 < n ? i + 1 : 0];
        const ZbRasterVertex& upper = a.py > b.py ? a : b;
        const ZbRasterVertex& lower = a.py > b.py ? b : a;
        const int top = (upper.py >> bits) + 1, bottom = (lower.py >> bits) + 1;
        if (bottom >= top) continue; // no row's height lies on the edge
        EdgeRecord& e = table[count++];
        edgeSlopes(static_cast<double>(b.px - a.px) * unit,
                   static_cast<double>(b.depth) - static_cast<double>(a.depth),
                   static_cast<double>(b.py - a.py) * unit, e);
        const double rise = top - upper.py * unit; // from the upper end to height ymax
        e.ymax = top;
        e.ymin = bottom;
        e.x = upper.px * unit + rise * e.dxdy;
        e.z = upper.depth + rise * e.dzdy;
        if (e.ymin < lo) lo = e.ymin;
        if (e.ymax > hi) hi = e.ymax;
    }
    *ymin = lo;
    *ymax = hi;
    return count;
}

// Where an edge crosses a row, as a span takes it: the column truncated, and the depth there. On the raster
// of whole pixels the depth is the edge's own: the snapshot's rule. On the subpixel raster it is the
// depth the polygon's plane has at the truncated column, where the span's interpolation starts, so that
// every pixel gets the depth of its own point of the plane (a steep face's depth would otherwise be off by
// up to a column's worth of its slope, and two faces that cross would meet in the wrong place).
struct WholePixels {
    Crossing at(double x, double z) const { return {static_cast<std::int32_t>(x), z}; }
};
struct Subpixels {
    double depthPerColumn; // the plane's
    Crossing at(double x, double z) const {
        const std::int32_t column = static_cast<std::int32_t>(x);
        return {column, z + (column - x) * depthPerColumn};
    }
};

// The depth per column of the plane through a subpixel polygon's vertices (Newell's normal, taken with
// the depths measured from the first vertex's so that large depths lose nothing); 0 for a polygon seen
// edge-on.
inline double depthPerColumn(const ZbRasterVertex* v, int n, int bits) {
    const double unit = 1.0 / (1 << bits), z0 = v[0].depth;
    double nx = 0.0, nz = 0.0;
    for (int i = 0; i < n; ++i) {
        const ZbRasterVertex& a = v[i];
        const ZbRasterVertex& b = v[i + 1 < n ? i + 1 : 0];
        const double za = a.depth - z0, zb = b.depth - z0;
        nx += (a.py - b.py) * unit * (za + zb);
        nz += (a.px - b.px) * unit * (a.py + b.py) * unit;
    }
    return nz != 0.0 ? -nx / nz : 0.0; // the plane nx x + ny y + nz z = d
}

// One row's step of the edges active on row y: their crossings appended to out (their count returned);
// finished edges leave the table (count drops).
template <class Cross>
inline int stepEdges(EdgeRecord* edges, int& count, Crossing* out, int y, const Cross& cross) {
    int crossings = 0;
    for (int i = 0; i < count; ++i) {
        if (y < edges[i].ymin) { // finished: the last record takes its slot and is examined there
            edges[i] = edges[--count];
            if (i == count || y < edges[i].ymin) continue; // a finished record stays until a later row
        }
        EdgeRecord& e = edges[i];
        if (y >= e.ymax) continue; // not reached yet
        e.x -= e.dxdy;
        e.z -= e.dzdy;
        out[crossings++] = cross.at(e.x, e.z);
    }
    return crossings;
}

// Steps an edge rows times by the repeated subtractions of stepEdges. The second form steps two edges at
// once, whose chains of subtractions do not wait for each other.
inline void stepRows(EdgeRecord& e, int rows) {
    double x = e.x, z = e.z;
    for (; rows > 0; --rows) {
        x -= e.dxdy;
        z -= e.dzdy;
    }
    e.x = x;
    e.z = z;
}

inline void stepRows(EdgeRecord& a, int rowsA, EdgeRecord& b, int rowsB) {
    const int both = rowsA < rowsB ? rowsA : rowsB;
    double xa = a.x, za = a.z, xb = b.x, zb = b.z;
    for (int k = 0; k < both; ++k) {
        xa -= a.dxdy;
        za -= a.dzdy;
        xb -= b.dxdy;
        zb -= b.dzdy;
    }
    a.x = xa;
    a.z = za;
    b.x = xb;
    b.z = zb;
    stepRows(a, rowsA - both);
    stepRows(b, rowsB - both);
}

// The rows of [stop, top] an edge is stepped on: those it covers.
inline int rowsCovered(const EdgeRecord& e, int top, int stop) {
    const int hi = e.ymax - 1 < top ? e.ymax - 1 : top;
    const int lo = e.ymin > stop ? e.ymin : stop;
    return hi >= lo ? hi - lo + 1 : 0;
}

// Leaves the table as stepEdges leaves it after rows top, top - 1, ..., stop, without the crossings: a band
// below the polygon's top row starts from there. Each edge is stepped once on every row it covers, whatever
// its slot, so the steps are taken edge by edge; finished edges then leave the table on the rows where
// stepEdges removes them, in its order.
inline void skipRows(EdgeRecord* edges, int& count, int top, int stop) {
    int i = 0;
    for (; i + 1 < count; i += 2)
        stepRows(edges[i], rowsCovered(edges[i], top, stop), edges[i + 1],
                 rowsCovered(edges[i + 1], top, stop));
    if (i < count) stepRows(edges[i], rowsCovered(edges[i], top, stop));
    for (int y = top; y >= stop && count > 0;) {
        int highest = edges[0].ymin; // rows at or above every ymin remove nothing
        for (int k = 1; k < count; ++k)
            if (edges[k].ymin > highest) highest = edges[k].ymin;
        if (y >= highest) {
            y = highest - 1;
            continue;
        }
        for (int k = 0; k < count; ++k) // a finished edge moved into slot k waits for a later row
            if (y < edges[k].ymin) edges[k] = edges[--count];
        --y;
    }
}

// Whether every row meets the polygon's boundary at most twice: going round it, its rows rise once and fall
// once. Then each row from the lowest vertex's up to the row below the highest's crosses exactly two edges,
// one on each side, and the order of the edge table never matters.
inline bool risesOnceFallsOnce(const ZbRasterVertex* v, int n) {
    int turns = 0, first = 0, last = 0;
    for (int i = 0; i < n; ++i) {
        const int d = v[i + 1 < n ? i + 1 : 0].py - v[i].py;
        if (d == 0) continue;
        const int direction = d > 0 ? 1 : -1;
        if (first == 0)
            first = direction;
        else if (direction != last)
            ++turns;
        last = direction;
    }
    return turns + (last != first) == 2;
}

constexpr int kTwoSidedEdges = 32; // polygons with more edges take the general scan

// The next edge in order (highest upper row first) that crosses row y; null when the next one has not
// been reached. Edges wholly above y are passed over.
inline EdgeRecord* nextCrossing(EdgeRecord* const* order, int count, int& next, int y) {
    for (; next < count; ++next) {
        EdgeRecord* e = order[next];
        if (e->ymax <= y) return nullptr;
        if (e->ymin <= y) return order[next++];
    }
    return nullptr;
}

// An edge being stepped, held apart from the table: the two edges of a row never share storage, so their
// steps need not wait for one another's stores.
struct ActiveEdge {
    double x, dxdy, z, dzdy;
    int ymin;
    bool take(const EdgeRecord* e) {
        if (!e) return false;
        x = e->x;
        dxdy = e->dxdy;
        z = e->z;
        dzdy = e->dzdy;
        ymin = e->ymin;
        return true;
    }
};

// The scan, from row y down to row bottom, of a polygon whose rows rise once and fall once: on each row the
// two edges crossing it step and bound the span, as the general scan steps and pairs them.
template <class Cross, class Runs>
void scanTwoSided(EdgeRecord* table, int count, int y, int bottom, const ZbScanTarget& t, const Cross& cross,
                  const Runs& runs) {
    EdgeRecord* order[kTwoSidedEdges];
    for (int i = 0; i < count; ++i) { // highest upper row first
        int j = i;
        for (; j > 0 && order[j - 1]->ymax < table[i].ymax; --j)
            order[j] = order[j - 1];
        order[j] = &table[i];
    }
    int next = 0;
    ActiveEdge a{}, b{};
    bool haveA = false, haveB = false;
    for (; y >= bottom; --y) {
        if (!haveA || y < a.ymin) haveA = a.take(nextCrossing(order, count, next, y));
        if (!haveB || y < b.ymin) haveB = b.take(nextCrossing(order, count, next, y));
        if (!haveA || !haveB) continue; // the top row: no edge reaches it
        a.x -= a.dxdy;
        a.z -= a.dzdy;
        b.x -= b.dxdy;
        b.z -= b.dzdy;
        const Crossing ca = cross.at(a.x, a.z), cb = cross.at(b.x, b.z);
        std::uint32_t* row = t.depth + static_cast<std::size_t>(y) * t.width;
        if (ca.x < cb.x)
            fillSpan(row, t.width, y, ca, cb, runs);
        else if (cb.x < ca.x)
            fillSpan(row, t.width, y, cb, ca, runs);
    }
}

template <class Cross, class Runs>
[[gnu::always_inline]] inline void scanWith(const ZbRasterVertex* v, int n, int rowLo, int rowHi,
                                            EdgeRecord* table, Crossing* c, const ZbScanTarget& t,
                                            const Cross& cross, const Runs& runs) {
    int ymin, ymax;
    int edges = t.subpixelBits ? subpixelEdgesOf(v, n, table, &ymin, &ymax, t.subpixelBits)
                               : edgesOf(v, n, table, &ymin, &ymax);
    const int bottom = ymin > rowLo ? ymin : rowLo;
    if (bottom > rowHi) return; // every row of the polygon lies above the band
    int y = ymax;
    if (y > rowHi) { // above the band: the edges only step
        skipRows(table, edges, y, rowHi + 1);
        y = rowHi;
    }
    if (edges <= kTwoSidedEdges && risesOnceFallsOnce(v, n)) {
        scanTwoSided(table, edges, y, bottom, t, cross, runs);
        return;
    }
    for (; y >= bottom && edges > 0; --y) {
        const int count = stepEdges(table, edges, c, y, cross);
        std::uint32_t* row = t.depth + static_cast<std::size_t>(y) * t.width;
        if (count == 2) {
            // the sort puts two crossings in order by swapping them unless the first is strictly left;
            // spans are filled from the ordered pair without moving the records (equal columns: none)
            if (c[0].x < c[1].x)
                fillSpan(row, t.width, y, c[0], c[1], runs);
            else if (c[1].x < c[0].x)
                fillSpan(row, t.width, y, c[1], c[0], runs);
            continue;
        }
        if (count > 2) zbSortCrossings(c, 0, count - 1);
        for (int k = 0; k + 1 < count; k += 2) {
            if (c[k].x < c[k + 1].x) fillSpan(row, t.width, y, c[k], c[k + 1], runs);
        }
    }
}

template <class Runs>
[[gnu::always_inline]] inline void scan(const ZbRasterVertex* v, int n, int rowLo, int rowHi,
                                        EdgeRecord* table, Crossing* c, const ZbScanTarget& t,
                                        const Runs& runs) {
    if (const int bits = t.subpixelBits)
        scanWith(v, n, rowLo, rowHi, table, c, t, Subpixels{depthPerColumn(v, n, bits)}, runs);
    else
        scanWith(v, n, rowLo, rowHi, table, c, t, WholePixels{}, runs);
}

} // namespace

void zbSortCrossings(Crossing* c, int lo, int hi) {
    for (;;) {
        const int p = c[(lo + hi) / 2].x;
        int i = lo, j = hi;
        do {
            while (i < hi && c[i].x < p)
                ++i;
            while (j > lo && p < c[j].x)
                --j;
            if (i <= j) {
                std::swap(c[i], c[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j) zbSortCrossings(c, lo, j);
        if (i >= hi) return;
        lo = i;
    }
}

void zbScanPolygon(const ZbRasterVertex* v, int n, long color, int rowLo, int rowHi, EdgeRecord* edges,
                   Crossing* crossings, const ZbScanTarget& target) {
    if (target.image) {
        const ImageRuns runs{target.image, target.imageWidth, target.imageHeight,
                             static_cast<std::uint32_t>(color) & 0xFFFFFFu, target.tiles};
        scan(v, n, rowLo, rowHi, edges, crossings, target, runs);
    } else {
        scan(v, n, rowLo, rowHi, edges, crossings, target, CanvasRuns{color, target.tiles});
    }
}

void zbScanSpan(const ZbScanTarget& target, long color, int y, const Crossing& left, const Crossing& right) {
    std::uint32_t* row = target.depth + static_cast<std::size_t>(y) * target.width;
    if (target.image)
        fillSpan(row, target.width, y, left, right,
                 ImageRuns{target.image, target.imageWidth, target.imageHeight,
                           static_cast<std::uint32_t>(color) & 0xFFFFFFu, target.tiles});
    else
        fillSpan(row, target.width, y, left, right, CanvasRuns{color, target.tiles});
}
