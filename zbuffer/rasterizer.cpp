// rasterizer.cpp - the rasteriser's polygon calls on a raster, and the snapshot raster's module-level names
// (see rasterizer.h). A polygon that passes the clip test is mapped to raster columns, rows and depths by
// prjToRaster and scanned by polygon_scan.cpp, which tells the rules of rows and spans; inside a batch
// (batch.h) it is queued instead.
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

double*& zbVertices = zbSnapshotRasterValue.vertices;
int& zbVertexCount = zbSnapshotRasterValue.vertexCount;
int& zbVertexCapacity = zbSnapshotRasterValue.vertexCapacity;
long& zbPixelColor = zbSnapshotRasterValue.pixelColor;
EdgeRecord*& zbEdgeTable = zbSnapshotRasterValue.edges;
Crossing*& zbCrossings = zbSnapshotRasterValue.crossings;
int& zbEdgeCapacity = zbSnapshotRasterValue.edgeCapacity;

namespace {

constexpr int kFirstVertexCapacity = 10;
// The largest capacity the vertex list may double from: twice it, times 3 doubles, is still an int's worth.
constexpr int kLargestDoubling = 0x3FFFFFF;

void releaseEdges(ZbRaster& r) {
    std::free(r.edges);
    std::free(r.crossings);
    std::free(r.rasterVertices);
    r.edges = nullptr;
    r.crossings = nullptr;
    r.rasterVertices = nullptr;
    r.edgeCapacity = 0;
}

// Edge table, crossing array and mapped vertices with room for vertexCount + 1 entries; false when they
// cannot be allocated.
bool reserveEdges(ZbRaster& r, int vertexCount) {
    if (vertexCount <= r.edgeCapacity) return true;
    releaseEdges(r);
    r.edges = static_cast<EdgeRecord*>(std::malloc(sizeof(EdgeRecord) * (vertexCount + 1u)));
    r.crossings = static_cast<Crossing*>(std::malloc(sizeof(Crossing) * (vertexCount + 1u)));
    r.rasterVertices = static_cast<ZbRasterVertex*>(std::malloc(sizeof(ZbRasterVertex) * (vertexCount + 1u)));
    if (!r.edges || !r.crossings || !r.rasterVertices) {
        releaseEdges(r);
        return false; // the capacity stays 0: the next polygon tries again
    }
    r.edgeCapacity = vertexCount;
    return true;
}

// The current polygon mapped to the raster, into rasterVertices (which has room for it).
// The raster's size is read once: the writes into the mapped vertices might otherwise be taken to change it.
void mapVertices(ZbRaster& r) {
    const double* v = r.vertices;
    const int n = r.vertexCount, lastColumn = prjLastColumn(r), lastRow = prjLastRow(r);
    ZbRasterVertex* out = r.rasterVertices;
    for (int i = 0; i < n; ++i, v += 3) {
        out[i].px = prjToPixel(prjColumnAt(v[0], lastColumn), lastColumn);
        out[i].py = prjToPixel(prjRowAt(v[1], lastRow), lastRow);
        out[i].depth = prjDepth(v[2]);
    }
}

// Inside a batch: the clip test, then the polygon mapped straight into the queue's room.
void queueMapped(const ZbRaster& r, ZbRasterVertex* out) {
    const int n = r.vertexCount;
    const double* v = r.vertices;
    if (!zbAllInUnitCube(v, n)) return; // clipped: the polygon is dropped whole
    const double columns = prjLastColumn(r), rows = prjLastRow(r);
    for (int i = 0; i < n; ++i, v += 3)
        out[i] = zbMapInside(v[0], v[1], v[2], columns, rows);
    zbSinkCommit(r.pixelColor, n, r.subpixelBits);
}

void scanConvert(ZbRaster& r) {
    const ZbScanTarget target = zbBufferTarget(r);
    if (!target.depth || r.vertexCount == 0) return;
    if (!reserveEdges(r, r.vertexCount)) return;
    mapVertices(r);
    if (!zbMayCover(zbBoundsOf(r.rasterVertices, r.vertexCount, r.subpixelBits))) return; // one row or column
    zbScanPolygon(r.rasterVertices, r.vertexCount, r.pixelColor, 0, target.height - 1, r.edges, r.crossings,
                  target);
}

} // namespace

int zbInit(ZbRaster& r) {
    std::free(r.vertices);
    r.vertices = nullptr;
    r.vertexCount = 0;
    r.vertexCapacity = 0;
    r.polygonIncomplete = false;
    if (!zbAllocateDepthBuffer(r)) return 0;
    r.vertices = static_cast<double*>(std::malloc(sizeof(double) * 3 * kFirstVertexCapacity));
    if (!r.vertices) {
        zbReleaseDepthBuffer(r);
        return 0;
    }
    r.vertexCapacity = kFirstVertexCapacity;
    return 1;
}

void zbBeginPolygon(ZbRaster& r, long color) {
    if (!r.depth) return;
    r.pixelColor = color;
    Canvas2D* previous = r.canvas ? c2dActivate(r.canvas) : nullptr;
    c2dForeground(color);
    if (r.canvas) c2dActivate(previous);
    r.vertexCount = 0;
    r.polygonIncomplete = false;
}

void zbAddVertexGrowing(ZbRaster& r, double x, double y, double z) {
    if (!r.depth) return;
    if (r.vertexCount == r.vertexCapacity) {
        const int capacity = r.vertexCapacity <= kLargestDoubling ? 2 * r.vertexCapacity : 0;
        void* grown = capacity ? std::realloc(r.vertices, sizeof(double) * 3 * capacity) : nullptr;
        if (!grown) {
            r.polygonIncomplete = true; // the polygon would lose this vertex: it is not drawn
            return;
        }
        r.vertices = static_cast<double*>(grown);
        r.vertexCapacity = capacity;
    }
    zbAddVertex(r, x, y, z);
}

void zbEndPolygon(ZbRaster& r) {
    if (!zbDepthBufferFits(r) || r.polygonIncomplete) return;
    zbObservePolygon(r.pixelColor, r.vertexCount, r.vertices);
    if (r.vertexCount > 0 && zbSinkGathering()) {
        if (ZbRasterVertex* room = zbSinkRoom(r.vertexCount)) queueMapped(r, room); // else lost
        return;
    }
    if (!zbAllInUnitCube(r.vertices, r.vertexCount)) return; // clipped: the polygon is dropped whole
    if (!r.canvas) {
        scanConvert(r);
        return;
    }
    Canvas2D* previous = c2dActivate(r.canvas); // the runs go through the raster's own canvas
    scanConvert(r);
    c2dActivate(previous);
}

int zbInit() {
    return zbInit(zbSnapshotRaster());
}
void zbBeginPolygon(long color) {
    zbBeginPolygon(zbSnapshotRaster(), color);
}
void zbEndPolygon() {
    zbEndPolygon(zbSnapshotRaster());
}

void zbFillSpan(int y, const Crossing& left, const Crossing& right) {
    const ZbScanTarget target = zbBufferTarget();
    if (!target.depth || y < 0 || y >= target.height || left.x >= right.x) return;
    zbScanSpan(target, zbPixelColor, y, left, right);
}

void zbScanConvert() {
    scanConvert(zbSnapshotRaster());
}
