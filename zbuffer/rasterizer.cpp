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

#include "canvas2d/canvas2d.h"
#include "zbuffer/gathering.h"
#include "zbuffer/polygon_scan.h"
#include "zbuffer/projection.h"
#include "zbuffer/raster_rules.h"

double* zbVertices = nullptr;
int zbVertexCount = 0;
int zbVertexCapacity = 0;
long zbPixelColor = 0;
EdgeRecord* zbEdgeTable = nullptr;
Crossing* zbCrossings = nullptr;
int zbEdgeCapacity = 0;

namespace {

constexpr int kFirstVertexCapacity = 10;
// The largest capacity the vertex list may double from: twice it, times 3 doubles, is still an int's worth.
constexpr int kLargestDoubling = 0x3FFFFFF;

bool polygonIncomplete = false;           // a vertex was lost because the vertex list could not grow
ZbRasterVertex* rasterVertices = nullptr; // the current polygon mapped to the raster; zbEdgeCapacity + 1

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

// The current polygon mapped to the raster, into rasterVertices (which has room for it).
void mapVertices() {
    const double* v = zbVertices;
    for (int i = 0; i < zbVertexCount; ++i, v += 3) {
        ZbRasterVertex& r = rasterVertices[i];
        prjToRaster(v[0], v[1], v[2], r.px, r.py, r.depth);
    }
}

// Inside a batch: the clip test, then the polygon mapped straight into the queue's room.
void queueMapped(ZbRasterVertex* out) {
    const int n = zbVertexCount;
    const double* v = zbVertices;
    if (!zbAllInUnitCube(v, n)) return; // clipped: the polygon is dropped whole
    const double columns = prjLastColumn(), rows = prjLastRow();
    for (int i = 0; i < n; ++i, v += 3)
        out[i] = zbMapInside(v[0], v[1], v[2], columns, rows);
    zbSinkCommit(zbPixelColor, n);
}

} // namespace

int zbInit() {
    std::free(zbVertices);
    zbVertices = nullptr;
    zbVertexCount = 0;
    zbVertexCapacity = 0;
    polygonIncomplete = false;
    if (!zbAllocateDepthBuffer()) return 0;
    zbVertices = static_cast<double*>(std::malloc(sizeof(double) * 3 * kFirstVertexCapacity));
    if (!zbVertices) {
        zbReleaseDepthBuffer();
        return 0;
    }
    zbVertexCapacity = kFirstVertexCapacity;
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
        const int capacity = zbVertexCapacity <= kLargestDoubling ? 2 * zbVertexCapacity : 0;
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
    if (!zbDepthBufferFits() || polygonIncomplete) return;
    zbObservePolygon(zbPixelColor, zbVertexCount, zbVertices);
    if (ZbRasterVertex* room = zbVertexCount > 0 ? zbSinkRoom(zbVertexCount) : nullptr) {
        queueMapped(room);
        return;
    }
    if (!zbAllInUnitCube(zbVertices, zbVertexCount)) return; // clipped: the polygon is dropped whole
    zbScanConvert();
}

void zbFillSpan(int y, const Crossing& left, const Crossing& right) {
    const ZbScanTarget target = zbBufferTarget();
    if (!target.depth || y < 0 || y >= target.height || left.x >= right.x) return;
    zbScanSpan(target, zbPixelColor, y, left, right);
}

void zbScanConvert() {
    const ZbScanTarget target = zbBufferTarget();
    if (!target.depth || zbVertexCount == 0) return;
    if (!reserveEdges(zbVertexCount)) return;
    mapVertices();
    if (!zbMayCover(zbBoundsOf(rasterVertices, zbVertexCount))) return; // one row or one column
    zbScanPolygon(rasterVertices, zbVertexCount, zbPixelColor, 0, target.height - 1, zbEdgeTable, zbCrossings,
                  target);
}
