// queue_scan.cpp - scanning a queue of raster polygons (see queue_scan.h).
#include "zbuffer/queue_scan.h"

#include "zbuffer/canvas2d.h"

ZbScanTarget zbDrawingTarget() {
    ZbScanTarget target = zbBufferTarget();
    const Canvas2D* canvas = c2dActiveCanvas;
    if (target.depth && canvas && !canvas->trace) {
        target.image = canvas->pixels;
        target.imageWidth = canvas->width;
        target.imageHeight = canvas->height;
    }
    return target;
}

void zbScanQueue(const PolygonQueue& q, const ZbScanTarget& target, int lo, int hi, ZbScanScratch& scratch) {
    const std::size_t room = static_cast<std::size_t>(q.largestCount()) + 1;
    if (scratch.edges.size() < room) {
        scratch.edges.resize(room);
        scratch.crossings.resize(room);
    }
    const ZbRasterVertex* v = q.vertices();
    for (const PolygonQueue::Entry& e : q) {
        if (e.ymin <= hi && e.ymax >= lo) { // some row of the band
            if (!target.image) c2dForeground(e.color);
            zbScanPolygon(v, e.count, e.color, lo, hi, scratch.edges.data(), scratch.crossings.data(),
                          target);
        }
        v += e.count;
    }
}

int zbSplitRows(const PolygonQueue& q, int height, long long minWork, int slabs, int* bounds) {
    // a polygon's work on a row: stepping its edges, and about one unit per 8 columns of filling
    static thread_local std::vector<long long> starts; // per row: work starting minus work ended
    starts.assign(static_cast<std::size_t>(height) + 1, 0);
    long long total = 0;
    for (const PolygonQueue::Entry& e : q) {
        const long long perRow = 1 + e.width / 8;
        starts[e.ymin] += perRow;
        starts[e.ymax + 1] -= perRow;
        total += perRow * (e.ymax - e.ymin + 1);
    }
    bounds[0] = 0;
    int count = 1;
    if (total >= minWork) {
        long long covering = 0, below = 0;
        for (int y = 0; y + 1 < height && count < slabs; ++y) {
            covering += starts[y];
            below += covering;
            if (below * slabs >= total * count) bounds[count++] = y + 1; // slab count ends after row y
        }
    }
    bounds[count] = height;
    return count;
}
