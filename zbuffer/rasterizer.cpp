// rasterizer.cpp - edge table, scan loop and span fill of the Z-buffer rasteriser (see rasterizer.h).
//
// Rows. Each vertex is mapped to a raster column, row and depth by prjToRaster. An edge between rows ya < yb
// covers the rows ya .. yb - 1: the row of its upper end is excluded, the row of its lower end included, so
// every row meets a closed polygon an even number of times. The scan runs from the top row down; on each row
// an active edge first steps (x -= dxdy, z -= dzdy) and then crosses the row at column truncate(x), so the
// upper end's own column is never used as a crossing.
//
// Spans. A pair of crossings (xl, zl), (xr, zr) with xl < xr fills columns xl + 1 .. xr: the left crossing's
// pixel is left out, the right one's is filled. Depth starts at zl + dz with dz = (zr - zl) / (xr - xl) and
// grows by dz per pixel, by repeated addition. A pixel is visible when its depth is at least the stored one
// (equal depth wins: a later polygon overwrites an earlier one at the same depth); it then stores
// truncate(z) through a 64-bit integer, kept to 32 bits. Visible pixels form runs; a run of one is written as
// a pixel, a longer one as a horizontal line.
#include "zbuffer/rasterizer.h"

#include <cstdlib>
#include <utility>

#include "zbuffer/canvas2d.h"
#include "zbuffer/projection.h"
#include "zbuffer/span_cover.h"

std::uint32_t* zbDepthBuffer = nullptr;
double* zbVertices = nullptr;
int zbVertexCount = 0;
int zbVertexCapacity = 0;
long zbPixelColor = 0;
EdgeRecord* zbEdgeTable = nullptr;
Crossing* zbCrossings = nullptr;
int zbEdgeCapacity = 0;

namespace {

constexpr int kFirstVertexCapacity = 10;

int bufferWidth = 0; // size the depth buffer was allocated for
int bufferHeight = 0;
bool polygonIncomplete = false; // a vertex was lost because the vertex list could not grow
ZbPolygonObserver observer = nullptr;
void* observerUser = nullptr;

// The depth buffer fits the current raster; otherwise (prjWidth or prjHeight changed after zbInit) nothing
// is drawn, so the buffer is never indexed beyond its end.
bool bufferReady() {
    return zbDepthBuffer && bufferWidth == prjWidth && bufferHeight == prjHeight;
}

// Edge table and crossing array with room for vertexCount + 1 entries; false when they cannot be allocated.
bool reserveEdges(int vertexCount) {
    if (vertexCount <= zbEdgeCapacity) return true;
    std::free(zbEdgeTable);
    std::free(zbCrossings);
    zbEdgeCapacity = 0;
    zbEdgeTable = static_cast<EdgeRecord*>(std::malloc(sizeof(EdgeRecord) * (vertexCount + 1u)));
    zbCrossings = static_cast<Crossing*>(std::malloc(sizeof(Crossing) * (vertexCount + 1u)));
    if (!zbEdgeTable || !zbCrossings) {
        std::free(zbEdgeTable);
        std::free(zbCrossings);
        zbEdgeTable = nullptr;
        zbCrossings = nullptr;
        return false; // the capacity stays 0: the next polygon tries again
    }
    zbEdgeCapacity = vertexCount;
    return true;
}

bool insideUnitCube(double v) {
    return v >= -1.0 && v <= 1.0;
} // false for NaN

// Writes one run of visible pixels on row y.
inline void writeRun(int xs, int xe, int y) {
    if (xs == xe)
        c2dPixel(xs, y, zbPixelColor);
    else
        c2dLine(xs, y, xe, y);
}

// Depths below this bound convert to a 64-bit integer without overflow, whatever the rounding of the steps.
constexpr double kIntegerDepthLimit = 1099511627776.0; // 2^40

// Fills columns x .. last of a span whose depths all lie in (0, 2^40). For such z and an integer s,
// z >= s exactly when truncate(z) >= s, so the test compares integers, and the truncation is the value
// stored. The sequence of z is the same repeated addition as everywhere.
inline void fillPositive(std::uint32_t* row, int x, int last, int y, double z, double dz) {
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
        writeRun(start, x - 1, y);
    }
}

// The same for any depths: the test in floating point, the stored value through prjToDepth.
void fillAny(std::uint32_t* row, int x, int last, int y, double z, double dz) {
    int runStart = -1;
    for (; x <= last; ++x, z += dz) {
        if (z >= row[x]) { // visible (equal depth wins)
            row[x] = prjToDepth(z);
            if (runStart < 0) runStart = x;
        } else if (runStart >= 0) { // hidden: the run before it ends
            writeRun(runStart, x - 1, y);
            runStart = -1;
        }
    }
    if (runStart >= 0) writeRun(runStart, last, y);
}

// Edge update of row y (see zbUpdateEdges), with the table, its count and the crossing array in hand.
inline int updateEdges(EdgeRecord* edges, int& count, Crossing* out, int y) {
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
        out[crossings].x = static_cast<std::int32_t>(e.x);
        out[crossings].z = e.z;
        ++crossings;
    }
    return crossings;
}

// Span fill (see zbFillSpan) on a row of the depth buffer that exists, for left.x < right.x.
[[gnu::always_inline]] inline void fillSpan(std::uint32_t* row, int y, const Crossing& left,
                                            const Crossing& right) {
    const int xl = left.x, xr = right.x;
    const int first =
        xl + 1 > 0 ? xl + 1 : 0; // columns left of the raster are never met with clamped vertices
    const int last = xr < bufferWidth ? xr : bufferWidth - 1;
    if (first > last || zbAllAbove(row, first, last, zbSpanDepthBound(left.z, right.z, xr - xl)))
        return; // hidden
    const double dz = (right.z - left.z) / (xr - xl);
    double z = left.z + dz;
    for (int x = xl + 1; x < first; ++x)
        z += dz;
    if (left.z >= 1.0 && right.z >= 1.0 && left.z < kIntegerDepthLimit && right.z < kIntegerDepthLimit)
        fillPositive(row, first, last, y, z, dz);
    else
        fillAny(row, first, last, y, z, dz);
}

} // namespace

int zbInit() {
    std::free(zbDepthBuffer);
    std::free(zbVertices);
    zbDepthBuffer = nullptr;
    zbVertices = nullptr;
    zbVertexCount = 0;
    zbVertexCapacity = 0;
    bufferWidth = bufferHeight = 0;
    polygonIncomplete = false;
    const long long pixels = static_cast<long long>(prjWidth) * prjHeight;
    if (prjWidth <= 0 || prjHeight <= 0 || pixels > 0x7FFFFFFF) return 0; // no raster, or too many pixels
    zbDepthBuffer =
        static_cast<std::uint32_t*>(std::calloc(static_cast<std::size_t>(pixels), sizeof(std::uint32_t)));
    zbVertices = static_cast<double*>(std::malloc(sizeof(double) * 3 * kFirstVertexCapacity));
    if (!zbDepthBuffer || !zbVertices) {
        std::free(zbDepthBuffer);
        std::free(zbVertices);
        zbDepthBuffer = nullptr;
        zbVertices = nullptr;
        return 0;
    }
    zbVertexCapacity = kFirstVertexCapacity;
    bufferWidth = prjWidth;
    bufferHeight = prjHeight;
    return 1;
}

void zbBeginPolygon(long color) {
    if (!zbDepthBuffer) return;
    zbPixelColor = color;
    c2dForeground(color);
    zbVertexCount = 0;
    polygonIncomplete = false;
}

void zbAddVertex(double x, double y, double z) {
    if (!zbDepthBuffer) return;
    if (zbVertexCount == zbVertexCapacity) {
        const int capacity = zbVertexCapacity <= 0x3FFFFFF ? 2 * zbVertexCapacity : 0;
        void* grown = capacity ? std::realloc(zbVertices, sizeof(double) * 3 * capacity) : nullptr;
        if (!grown) {
            polygonIncomplete = true; // the polygon would lose this vertex: it is not drawn
            return;
        }
        zbVertices = static_cast<double*>(grown);
        zbVertexCapacity = capacity;
    }
    double* v = zbVertices + 3 * zbVertexCount++;
    v[0] = x;
    v[1] = y;
    v[2] = z;
}

void zbEndPolygon() {
    if (!bufferReady() || polygonIncomplete) return;
    if (observer) observer(observerUser, zbPixelColor, zbVertexCount, zbVertices);
    const double* v = zbVertices;
    for (int i = 0; i < 3 * zbVertexCount; ++i) {
        if (!insideUnitCube(v[i])) return; // clipped: the polygon is dropped whole
    }
    zbScanConvert();
}

void zbSetPolygonObserver(ZbPolygonObserver fn, void* user) {
    observer = fn;
    observerUser = user;
}

int zbBuildEdges(int* ymin, int* ymax) {
    const int n = zbVertexCount;
    const double* v = zbVertices;
    int x0, y0;
    std::uint32_t d0;
    prjToRaster(v[0], v[1], v[2], x0, y0, d0);
    int lo = y0, hi = y0, count = 0;
    int xi = x0, yi = y0;
    std::uint32_t di = d0;
    for (int i = 0; i < n; ++i) {
        // edge from vertex i to vertex j = (i + 1) mod n; vertex 0 is mapped once and reused at the end
        int xj = x0, yj = y0;
        std::uint32_t dj = d0;
        if (i + 1 < n) prjToRaster(v[3 * (i + 1)], v[3 * (i + 1) + 1], v[3 * (i + 1) + 2], xj, yj, dj);
        if (yi != yj) { // horizontal in raster rows: no record
            EdgeRecord& e = zbEdgeTable[count++];
            const double dy = static_cast<double>(yj - yi);
            e.dxdy = static_cast<double>(xj - xi) / dy;
            e.dzdy = (static_cast<double>(dj) - static_cast<double>(di)) / dy;
            const bool iIsUpper = yi > yj;
            e.ymax = iIsUpper ? yi : yj;
            e.ymin = iIsUpper ? yj : yi;
            e.x = iIsUpper ? xi : xj;
            e.z = iIsUpper ? di : dj;
            if (e.ymin < lo) lo = e.ymin;
            if (e.ymax > hi) hi = e.ymax;
        }
        xi = xj;
        yi = yj;
        di = dj;
    }
    *ymin = lo;
    *ymax = hi;
    return count;
}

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

int zbUpdateEdges(int y, int* edgeCount) {
    return updateEdges(zbEdgeTable, *edgeCount, zbCrossings, y);
}

void zbFillSpan(int y, const Crossing& left, const Crossing& right) {
    if (!zbDepthBuffer || y < 0 || y >= bufferHeight || left.x >= right.x) return;
    fillSpan(zbDepthBuffer + static_cast<std::size_t>(y) * bufferWidth, y, left, right);
}

void zbScanConvert() {
    if (!bufferReady() || zbVertexCount == 0) return;
    if (!reserveEdges(zbVertexCount)) return;
    int ymin, ymax;
    int edges = zbBuildEdges(&ymin, &ymax);
    EdgeRecord* const table = zbEdgeTable;
    Crossing* const c = zbCrossings;
    for (int y = ymax; y >= ymin && edges > 0; --y) {
        const int count = updateEdges(table, edges, c, y);
        std::uint32_t* row = zbDepthBuffer + static_cast<std::size_t>(y) * bufferWidth;
        if (count == 2) {
            // the sort below puts two crossings in order by swapping them unless the first is strictly
            // left; spans are filled from the ordered pair without moving the records (equal columns: none)
            if (c[0].x < c[1].x)
                fillSpan(row, y, c[0], c[1]);
            else if (c[1].x < c[0].x)
                fillSpan(row, y, c[1], c[0]);
            continue;
        }
        if (count > 2) zbSortCrossings(c, 0, count - 1);
        for (int k = 0; k + 1 < count; k += 2) {
            if (c[k].x < c[k + 1].x) fillSpan(row, y, c[k], c[k + 1]);
        }
    }
}
