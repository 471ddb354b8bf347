// batch.cpp - gathering polygons and scanning them together, in bands on two threads (see batch.h).
//
// The two bands meet at the row that splits the queued work (rows covered, summed over the polygons) in
// half. The lower band's thread steps the edges of a polygon that reaches above it from the polygon's top
// row, as a whole scan does, but fills only its own rows.
#include "zbuffer/batch.h"

#include <system_error>
#include <thread>
#include <vector>

#include "zbuffer/canvas2d.h"
#include "zbuffer/polygon_queue.h"
#include "zbuffer/polygon_scan.h"

namespace {

// Below this much work (rows covered, summed over the polygons) a second thread costs more than it saves.
constexpr long long kTwoBandWork = 60000;

PolygonQueue parts[ZB_BATCH_PARTS];
int depth = 0;                     // open batches (nested ones only count)
int openWidth = 0, openHeight = 0; // the raster the batch gathers for
thread_local PolygonQueue* collecting = nullptr;

// Edge table and crossings of one scanning thread, kept between pictures.
struct Scratch {
    std::vector<EdgeRecord> edges;
    std::vector<Crossing> crossings;
};
Scratch scratch[2];
std::vector<long long> rowWork;

// Scans every queued polygon, in order, on rows lo .. hi.
void scanBand(const ZbScanTarget& target, int lo, int hi, Scratch& s) {
    for (const PolygonQueue& q : parts) {
        const std::size_t room = static_cast<std::size_t>(q.largestCount()) + 1;
        if (s.edges.size() < room) {
            s.edges.resize(room);
            s.crossings.resize(room);
        }
        const ZbRasterVertex* v = q.vertices();
        for (const PolygonQueue::Entry& e : q.entries()) {
            if (e.ymin > hi || e.ymax < lo) continue; // no row of the band
            if (!target.image) c2dForeground(e.color);
            zbScanPolygon(v + e.first, e.count, e.color, lo, hi, s.edges.data(), s.crossings.data(), target);
        }
    }
}

// The row where the upper band begins, splitting the work in half; 0 when it is too little to share.
int splitRow(int height) {
    rowWork.assign(static_cast<std::size_t>(height) + 1, 0);
    long long total = 0;
    for (const PolygonQueue& q : parts) {
        for (const PolygonQueue::Entry& e : q.entries()) {
            ++rowWork[e.ymin];
            --rowWork[e.ymax + 1];
            total += e.ymax - e.ymin + 1;
        }
    }
    if (total < kTwoBandWork) return 0;
    long long covering = 0, below = 0;
    for (int y = 0; y < height; ++y) {
        covering += rowWork[y];
        below += covering;
        if (2 * below >= total) return y + 1 < height ? y + 1 : 0;
    }
    return 0;
}

void scanAll(const ZbScanTarget& target) {
    const int split = target.image ? splitRow(target.height) : 0;
    if (split > 0) {
        try {
            std::thread upper(scanBand, std::cref(target), split, target.height - 1, std::ref(scratch[1]));
            scanBand(target, 0, split - 1, scratch[0]);
            upper.join();
            return;
        } catch (const std::system_error&) {
            // no thread to be had (nothing was scanned yet): one band for all rows, below
        }
    }
    scanBand(target, 0, target.height - 1, scratch[0]);
}

} // namespace

void zbBeginBatch() {
    if (depth++ > 0) return;
    for (PolygonQueue& q : parts)
        q.clear();
    const ZbScanTarget t = zbBufferTarget();
    openWidth = t.depth ? t.width : 0;
    openHeight = t.depth ? t.height : 0;
    collecting = &parts[0];
}

void zbCollectInto(int part) {
    collecting = depth > 0 && part >= 0 && part < ZB_BATCH_PARTS ? &parts[part] : nullptr;
}

void zbEndBatch() {
    if (depth == 0 || --depth > 0) return;
    collecting = nullptr;
    ZbScanTarget target = zbBufferTarget();
    if (target.depth && target.width == openWidth && target.height == openHeight) {
        const Canvas2D* canvas = c2dActiveCanvas;
        if (canvas && !canvas->trace) {
            target.image = canvas->pixels;
            target.imageWidth = canvas->width;
            target.imageHeight = canvas->height;
        }
        scanAll(target);
    }
    for (PolygonQueue& q : parts)
        q.clear();
}

bool zbBatchWatched() {
    return zbPolygonObserved() || (c2dActiveCanvas && c2dActiveCanvas->trace);
}

PolygonQueue* zbCollectingQueue() {
    return collecting;
}
