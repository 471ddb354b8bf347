// rasterizer.cpp - the rasteriser's module state and its polygon calls (see rasterizer.h). A polygon that
// passes the clip test is mapped to raster columns, rows and depths by prjToRaster and scanned by
// polygon_scan.cpp, which tells the rules of rows and spans; inside a batch (batch.h) it is queued instead.
#include "zbuffer/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "zbuffer/batch.h"
#include "zbuffer/canvas2d.h"
#include "zbuffer/polygon_queue.h"
#include "zbuffer/polygon_scan.h"
#include "zbuffer/projection.h"

std::uint32_t* zbDepthBuffer = nullptr;
double* zbVertices = nullptr;
int zbVertexCount = 0;
int zbVertexCapacity = 0;
long zbPixelColor = 0;
EdgeRecord* zbEdgeTable = nullptr;
Crossing* zbCrossings = nullptr;
int zbEdgeCapacity = 0;
ZbPolygonObserver zbObserver = nullptr;

namespace {

constexpr int kFirstVertexCapacity = 10;

int bufferWidth = 0; // size the depth buffer was allocated for
int bufferHeight = 0;
bool polygonIncomplete = false; // a vertex was lost because the vertex list could not grow
void* observerUser = nullptr;
ZbRasterVertex* rasterVertices = nullptr; // the current polygon mapped to the raster; zbEdgeCapacity + 1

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
    std::free(rasterVertices);
    zbEdgeCapacity = 0;
    zbEdgeTable = static_cast<EdgeRecord*>(std::malloc(sizeof(EdgeRecord) * (vertexCount + 1u)));
    zbCrossings = static_cast<Crossing*>(std::malloc(sizeof(Crossing) * (vertexCount + 1u)));
    rasterVertices = static_cast<ZbRasterVertex*>(std::malloc(sizeof(ZbRasterVertex) * (vertexCount + 1u)));
    if (!zbEdgeTable || !zbCrossings || !rasterVertices) {
        std::free(zbEdgeTable);
        std::free(zbCrossings);
        std::free(rasterVertices);
        zbEdgeTable = nullptr;
        zbCrossings = nullptr;
        rasterVertices = nullptr;
        return false; // the capacity stays 0: the next polygon tries again
    }
    zbEdgeCapacity = vertexCount;
    return true;
}

// Whether every coordinate of the n vertices lies within [-1, 1] (none is NaN): |v| <= 1 is the same test,
// and on a vertex's x and y at once it takes one comparison. They are read as zbAddVertex wrote them, in
// one piece, so that the read takes them straight from the write even while it is under way.
bool allInsideUnitCube(const double* v, int n) {
    bool inside = true;
#if defined(__SSE2__)
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF)), one = _mm_set1_pd(1.0);
    __m128d within = _mm_castsi128_pd(_mm_set1_epi64x(-1));
    for (int i = 0; i < n; ++i, v += 3) {
        within = _mm_and_pd(within, _mm_cmple_pd(_mm_and_pd(_mm_loadu_pd(v), magnitude), one));
        inside &= std::fabs(v[2]) <= 1.0;
    }
    inside &= _mm_movemask_pd(within) == 3;
#else
    for (int i = 0; i < 3 * n; ++i)
        inside &= std::fabs(v[i]) <= 1.0;
#endif
    return inside;
}

// The current polygon mapped to the raster, into rasterVertices (which has room for it).
void mapVertices() {
    const double* v = zbVertices;
    for (int i = 0; i < zbVertexCount; ++i, v += 3) {
        ZbRasterVertex& r = rasterVertices[i];
        prjToRaster(v[0], v[1], v[2], r.px, r.py, r.depth);
    }
}

// A vertex with every coordinate within [-1, 1] mapped as prjToRaster maps it: such coordinates scale to
// columns, rows and depths within the raster, so its clamps and guards change nothing and are left out.
inline ZbRasterVertex mapInside(const double* v, double columns, double rows) {
    return {static_cast<std::int32_t>(((v[0] + 1.0) * columns) * 0.5),
            static_cast<std::int32_t>(0.5 * ((v[1] + 1.0) * rows)),
            static_cast<std::uint32_t>(static_cast<std::int64_t>((1.0 - v[2]) * 2147483647.0))};
}

// Inside a batch: the clip test, the raster mapping and the test for a pixel covered, in one pass that
// writes the polygon straight into the queue. The tests are taken without branches: which way they go
// depends on the data, and a mispredicted branch costs more than the test.
void queueMapped(PolygonQueue& queue) {
    const int n = zbVertexCount;
    const double* v = zbVertices;
    if (!allInsideUnitCube(v, n)) return; // clipped: the polygon is dropped whole
    const double columns = (prjWidth - 1) << prjSubpixelBits, rows = (prjHeight - 1) << prjSubpixelBits;
    ZbRasterVertex* out = queue.room(n);
    out[0] = mapInside(v, columns, rows);
    int lo = out[0].py, hi = lo, left = out[0].px, right = left;
    for (int i = 1; i < n; ++i) {
        const ZbRasterVertex r = mapInside(v + 3 * i, columns, rows);
        out[i] = r;
        lo = std::min(lo, r.py);
        hi = std::max(hi, r.py);
        left = std::min(left, r.px);
        right = std::max(right, r.px);
    }
    const int bits = prjSubpixelBits;
    lo >>= bits;
    hi >>= bits;
    left >>= bits;
    right >>= bits;
    if (lo == hi || left == right) return; // one row or one column: nothing to fill
    queue.commit(zbPixelColor, n, lo, hi, right - left);
    zbPolygonQueued();
}

// The depth buffer, drawn on through the active canvas's calls.
ZbScanTarget canvasTarget() {
    return {zbDepthBuffer, bufferWidth, bufferHeight, nullptr, 0, 0};
}

} // namespace

int zbInit() {
    zbWaitForBatchScans(); // no thread of a batch's may be drawing into the buffers released here
    zbForgetDepths();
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

void zbAddVertexGrowing(double x, double y, double z) {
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
    zbAddVertex(x, y, z);
}

void zbEndPolygon() {
    if (!bufferReady() || polygonIncomplete) return;
    if (zbObserver) zbObserver(observerUser, zbPixelColor, zbVertexCount, zbVertices);
    PolygonQueue* queue = zbGatheringQueue();
    if (queue && zbVertexCount > 0) {
        queueMapped(*queue);
        return;
    }
    if (!allInsideUnitCube(zbVertices, zbVertexCount)) return; // clipped: the polygon is dropped whole
    zbScanConvert();
}

void zbSetPolygonObserver(ZbPolygonObserver fn, void* user) {
    zbObserver = fn;
    observerUser = user;
}

int zbBuildEdges(int* ymin, int* ymax) {
    if (zbVertexCount == 0 || !reserveEdges(zbVertexCount)) {
        *ymin = *ymax = 0;
        return 0;
    }
    mapVertices();
    return zbEdgesOf(rasterVertices, zbVertexCount, zbEdgeTable, ymin, ymax);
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
    return zbStepEdges(zbEdgeTable, *edgeCount, zbCrossings, y);
}

void zbFillSpan(int y, const Crossing& left, const Crossing& right) {
    if (!zbDepthBuffer || y < 0 || y >= bufferHeight || left.x >= right.x) return;
    zbScanSpan(canvasTarget(), zbPixelColor, y, left, right);
}

void zbScanConvert() {
    if (!bufferReady() || zbVertexCount == 0) return;
    if (!reserveEdges(zbVertexCount)) return;
    mapVertices();
    if (!zbMayCover(rasterVertices, zbVertexCount)) return; // one row or one column: nothing to fill
    if (zbQueuePolygon(zbPixelColor, rasterVertices, zbVertexCount)) return; // inside a batch
    zbScanPolygon(rasterVertices, zbVertexCount, zbPixelColor, 0, bufferHeight - 1, zbEdgeTable, zbCrossings,
                  canvasTarget());
}

ZbScanTarget zbBufferTarget() {
    return bufferReady() ? canvasTarget() : ZbScanTarget{nullptr, 0, 0, nullptr, 0, 0};
}
