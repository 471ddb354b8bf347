// batch.cpp - gathering polygons and scanning them together (see batch.h).
//
// A batch gathers into a queue taken from the band scan (band_scan.h). When the queue is full it is
// published, and helpers (scan_helper.h) scan the published queues band by band while the batch's thread
// gathers into the next queue; taking that one, it scans bands itself while no room is free. A helper is
// woken for each queue published and not yet scanned, so that just enough helpers keep up with the
// gathering. At the batch's end the last queue is published and every thread scans until each band
// has scanned every queue. With one thread the batch's thread does it all: one band, one queue out, scanned
// whole when it is full. A batch's end wakes helpers only for as much work as is worth it.
//
// zbDrawChunked makes every thread, its own and the helpers', a gatherer: each takes a queue and the next
// chunk of the list with it (band_scan.h numbers them in that order), gathers the chunk's facets into it,
// publishes it and scans the bands that have queues ready and no thread, and once no chunk is left scans
// until every band has scanned every chunk's queue.
//
// What the threads share, who writes it, who reads it, and what orders the two:
//
//   state                          written by                       read by              ordered by
//   a queue taken, until published its gathering thread             the same             -
//   a queue published              nobody                           the bands' threads   BandScan (mutex)
//   a band's rows of the picture,  the thread scanning the band     the same             BandScan: one
//     the depth buffer and the                                                           thread a band,
//     depth tiles (bands begin                                                           in queue order
//     and end on tile rows)
//   the numbers, ready marks and   every thread, under the mutex    every thread         BandScan (mutex)
//     the bands' progress
//   gathering, batchThread         each thread its own              the same             thread_local
//   batch* state, fullQueue        the batch's thread               the batch's thread   -
//   the raster's polygon being     the batch's thread               the same             -
//     built (raster.h: on cache
//     lines apart from the tiles')
//   the raster's projection and    its owner, before the drawing    the gatherers        ScanHelpers::begin
//     rules (raster.h)                                                                   (mutex)
//   a chunked drawing's list       its owner, before the drawing    the gatherers        the same
//   lostPolygons                   any gatherer                     the drawing's thread atomic flag; read
//                                                                                        once helpers end
//   a clear's bands of rows        the thread that took the band    nobody else          atomic counter
//
// The helpers begin a job only after ScanHelpers::begin has handed it over under its mutex, and the drawing
// returns only after ScanHelpers::end has seen every helper that began return; between drawings no helper
// touches anything. The depth buffer is released only after zbSettleScans.
#include "zbuffer/batch.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "canvas2d/canvas2d.h"
#include "zbuffer/band_scan.h"
#include "zbuffer/depth_buffer.h"
#include "zbuffer/gathering.h"
#include "zbuffer/polygon_observer.h"
#include "zbuffer/queue_scan.h"
#include "zbuffer/raster.h"
#include "zbuffer/raster_rules.h"
#include "zbuffer/scan_helper.h"

namespace {

// Few hand-overs between the threads: on a busy machine each wait may cost a time slice of the scheduler.
constexpr std::size_t kFullQueue = 1u << 16;   // polygons a batch's queue holds before it is passed on ...
constexpr long long kWorkPerHelper = 40000;    // work units (BandScan::work) of a batch's end for each helper
constexpr int kBandsPerThread = 4;             // bands of rows the picture is cut into, per thread
constexpr int kBatchSlotsBeyondThreads = 2;    // queues of a batch out at once: one per thread and these
constexpr int kChunkSlotsPerThread = 2;        // queues of a chunked drawing out at once, per thread
constexpr std::size_t kItemsForThreads = 2000; // items of zbDrawChunked: fewer go through one batch
constexpr std::size_t kChunksPerThread = 8;    // a chunk is count / (threads * this) items ...
constexpr std::size_t kLargestChunk = 16384;   // ... but at most this many
constexpr std::size_t kClearBytesPerThread = 1u << 20; // bytes of depth buffer a clear gives each thread
constexpr int kClearBandsPerThread = 4;

BandScan scan;
ScanHelpers& helpers = zbScanHelpers();
thread_local PolygonQueue* gathering = nullptr; // the queue this thread gathers into
thread_local bool batchThread = false;          // it gathers for the open batch
int batchDepth = 0;
ZbRaster* batchRaster = nullptr;       // the raster the open batch gathers for
Canvas2D* canvasBefore = nullptr;      // the active canvas before the batch made its raster's active
int batchThreads = 1;                  // the threads it may use
int batchHelpers = 0;                  // helpers woken for it
bool batchDropped = false;             // its raster changed
std::size_t batchNumber = 0;           // the number of the queue it gathers into
std::size_t fullQueue = kFullQueue;    // ... unless a test sets another length
std::atomic<bool> lostPolygons{false}; // a queue of the batch or chunked drawing could not grow

// The helpers' share of a batch: scanning, until the batch's end is scanned.
struct BatchScanJob : ScanHelpers::Job {
    void work() override { scan.finish(); }
} batchScanJob;

// The threads the caller allows, at most the processors to be had.
int usableThreads(int asked) {
    return std::clamp(asked, 1, zbUsableProcessors());
}

// Where a raster's queues are drawn, with the tiles kept for its depth buffer (where they could be had).
ZbScanTarget tiledTarget(ZbRaster& r) {
    ZbScanTarget target = zbDrawingTarget(r);
    target.tiles = r.tiles.usable() ? &r.tiles : nullptr;
    return target;
}

// The batch's raster is still the one it opened on.
bool batchFits() {
    const ZbScanTarget now = zbDrawingTarget(*batchRaster), &opened = scan.target();
    batchDropped = batchDropped || !now.depth || now.depth != opened.depth || now.width != opened.width ||
                   now.height != opened.height || now.image != opened.image;
    return !batchDropped;
}

// The batch's helpers, up to count of them in all (no more than the batch may have).
void wakeHelpers(long long count) {
    count = std::min<long long>(count, batchThreads - 1);
    if (count > batchHelpers) batchHelpers = helpers.begin(batchScanJob, static_cast<int>(count));
}

// The batch's queue is full: passed on, and gathering goes on in the next.
void passFullQueue() {
    if (!batchFits()) {
        gathering->clear(); // the raster changed: the batch is dropped
        return;
    }
    scan.publish(batchNumber);
    // A helper for each queue waiting to be scanned: as many as keep up with the gathering, and no more, for
    // they would take the gathering thread's share of the memory's and the processors' time.
    wakeHelpers(static_cast<long long>(scan.backlog()));
    gathering = scan.take(SIZE_MAX, batchNumber);
}

// The batch's last queue, after every earlier one: scanned with the helpers that the work is worth.
void scanLastQueue() {
    if (!gathering) return; // no queue could be had: every polygon was drawn at once
    if (!batchFits()) gathering->clear();
    const bool behind = scan.backlog() > 0; // full queues still to be scanned: every helper
    wakeHelpers(behind ? batchThreads : BandScan::work(*gathering) / kWorkPerHelper);
    scan.publish(batchNumber);
    scan.close();
    scan.finish();
    if (batchHelpers > 0) helpers.end();
    scan.shut();
}

struct ChunkedDrawing : ScanHelpers::Job {
    std::size_t count, chunk, chunks;
    ZbChunkEmitter emit;
    void* user;

    ChunkedDrawing(std::size_t count, std::size_t chunk, ZbChunkEmitter emit, void* user)
        : count(count), chunk(chunk), chunks((count + chunk - 1) / chunk), emit(emit), user(user) {}

    // One thread's share: chunks while there are any, then scanning until every chunk is drawn.
    void work() override {
        std::size_t c;
        while (PolygonQueue* queue = scan.take(chunks, c)) {
            gathering = queue;
            const std::size_t from = c * chunk;
            emit(user, from, std::min(from + chunk, count));
            gathering = nullptr;
            scan.publish(c);
            scan.scanReady(); // while the chunk's polygons are still in this processor's caches
        }
        scan.finish();
    }
};

// A clear in bands of rows, taken one after the other by the threads until none is left.
struct BandedClear : ScanHelpers::Job {
    Canvas2D* canvas;
    std::uint32_t* depth;
    int depthWidth, depthHeight, bands;
    std::atomic<int> next{0};

    BandedClear(Canvas2D* canvas, const ZbScanTarget& target, int bands)
        : canvas(canvas), depth(target.depth), depthWidth(target.width), depthHeight(target.height),
          bands(bands) {}

    void work() override {
        for (int k; (k = next.fetch_add(1)) < bands;) {
            const int from = canvas->height * k / bands, to = canvas->height * (k + 1) / bands;
            std::uint32_t* first = canvas->pixels + static_cast<std::size_t>(from) * canvas->width;
            if (from < to) std::fill(first, first + canvas->width, canvas->background);
            for (int y = from + 1; y < to; ++y)
                std::memcpy(first + static_cast<std::size_t>(y - from) * canvas->width, first,
                            sizeof(std::uint32_t) * canvas->width);
            const std::size_t lo = static_cast<std::size_t>(depthHeight) * k / bands * depthWidth,
                              hi = static_cast<std::size_t>(depthHeight) * (k + 1) / bands * depthWidth;
            std::memset(depth + lo, 0, sizeof(std::uint32_t) * (hi - lo));
        }
    }
};

} // namespace

void zbBeginBatch(ZbRaster& r, int threads) {
    if (batchDepth++ > 0) return;
    lostPolygons.store(false, std::memory_order_relaxed);
    batchRaster = &r;
    canvasBefore = r.canvas ? c2dActivate(r.canvas) : nullptr; // canvas calls go to the raster's canvas
    zbForgetDepths(r);
    const ZbScanTarget target = tiledTarget(r);
    batchThreads = target.image ? usableThreads(threads) : 1; // watched: one thread, in the calls' order
    batchHelpers = 0;
    batchDropped = false;
    const bool shared = batchThreads > 1; // else one band, one queue: scanned whole when full
    const int bands = shared ? kBandsPerThread * batchThreads : 1;
    const int slots = shared ? batchThreads + kBatchSlotsBeyondThreads : 1;
    gathering = scan.open(target, bands, slots) ? scan.take(SIZE_MAX, batchNumber) : nullptr;
    batchThread = true;
}

void zbBeginBatch(int threads) {
    zbBeginBatch(zbSnapshotRaster(), threads);
}

bool zbEndBatch() {
    if (batchDepth == 0 || --batchDepth > 0) return true;
    scanLastQueue();
    gathering = nullptr;
    batchThread = false;
    if (batchRaster->canvas) c2dActivate(canvasBefore);
    batchRaster = nullptr;
    return !lostPolygons.load(std::memory_order_relaxed);
}

void zbSettleScans() {
    scan.settle();
}

void zbClearPicture(ZbRaster& r, int threads) {
    const ZbScanTarget target = zbBufferTarget(r);
    std::uint32_t* depth = target.depth;
    const std::size_t bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(target.width) * target.height;
    Canvas2D* canvas = zbRasterCanvas(r);
    const int count = batchDepth == 0 && depth && canvas && canvas->width > 0 && canvas->height > 0
                          ? static_cast<int>(std::min<std::size_t>(usableThreads(threads),
                                                                   1 + bytes / kClearBytesPerThread))
                          : 1;
    Canvas2D* previous = c2dActivate(canvas); // a toolkit canvas's image is taken again
    BandedClear clear(canvas, target, kClearBandsPerThread * count);
    if (count > 1 && helpers.begin(clear, count - 1) > 0) {
        clear.work();
        helpers.end();
    } else {
        zbSettleScans(); // nothing passed on still draws
        c2dClear();
        if (depth) std::memset(depth, 0, bytes);
    }
    c2dActivate(previous);
    zbForgetDepths(r);
}

void zbSetBatchQueueLength(std::size_t polygons) {
    fullQueue = polygons ? polygons : kFullQueue;
}

bool zbSinkGathering() {
    return gathering != nullptr;
}

ZbRasterVertex* zbSinkRoom(int count) {
    if (!gathering) return nullptr;
    ZbRasterVertex* room = gathering->room(count);
    if (!room) lostPolygons.store(true, std::memory_order_relaxed);
    return room;
}

void zbSinkCommit(long color, int count, int subpixelBits) {
    PolygonQueue& queue = *gathering;
    const ZbRasterBounds b = zbBoundsOf(queue.written(), count, subpixelBits); // where it was written
    if (!zbMayCover(b)) return;                                                // nothing to fill
    queue.commit(color, count, b.lo, b.hi, b.right - b.left);
    if (queue.lost()) lostPolygons.store(true, std::memory_order_relaxed);
    if (batchThread && queue.size() >= fullQueue) passFullQueue();
}

bool zbDrawChunked(ZbRaster& r, std::size_t count, ZbChunkEmitter emit, void* user, int threads) {
    const Canvas2D* canvas = zbRasterCanvas(r);
    const bool watched = zbPolygonObserved() || (canvas && canvas->trace);
    const int t = usableThreads(threads);
    if (count >= kItemsForThreads && !watched && batchDepth == 0 && t > 1) {
        zbForgetDepths(r);
        const ZbScanTarget target = tiledTarget(r);
        const std::size_t chunk = std::clamp<std::size_t>(count / (t * kChunksPerThread), 1, kLargestChunk);
        if (target.image && scan.open(target, kBandsPerThread * t, kChunkSlotsPerThread * t)) {
            lostPolygons.store(false, std::memory_order_relaxed);
            scan.close(); // the chunks are all the queues there are
            ChunkedDrawing drawing(count, chunk, emit, user);
            const std::size_t others = std::min<std::size_t>(t - 1, drawing.chunks - 1);
            const bool helped = helpers.begin(drawing, static_cast<int>(others)) > 0;
            drawing.work();
            if (helped) helpers.end();
            scan.shut();
            return !lostPolygons.load(std::memory_order_relaxed);
        }
    }
    zbBeginBatch(r, threads);
    emit(user, 0, count);
    return zbEndBatch();
}
