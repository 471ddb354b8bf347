// batch.cpp - gathering polygons and scanning them together (see batch.h).
//
// A lane is a queue with the scratch its scanning thread uses. A batch gathers into one lane; when the
// queue is full it goes to the scan helper, which scans it (all rows) while the batch's thread gathers into
// the other lane. When that one is full too, the helper is asked to leave what it has not yet scanned of
// the first, and the two threads finish it together before the helper is given the next, so the queues are
// drawn in order and neither thread waits for the other's share. The batch's end finishes the last queue
// the same way, after the rest of the one before. Finishing together cuts the rows into slabs, each with an
// equal share of the work (estimated from the polygons' rows and widths), which the two threads take one
// after the other until none is left. A slab's thread steps the edges of a polygon reaching above the slab
// from the polygon's top row, as a whole scan does, but fills only the slab's rows.
//
// zbDrawChunked gives each of two threads a lane: thread t gathers chunks t, t + 2, t + 4, ... and scans a
// chunk (all rows) when its turn comes, that is when every earlier chunk is drawn. The second thread, in
// batches and chunked drawings alike, is the one helper thread (scan_helper.h), started with its first job
// and stopped when the batch or the drawing ends. Whether a second thread is used is the caller's choice.
//
// What the two threads share, who writes it, who reads it, and what orders the two:
//
//   state                         written by                       read by             ordered by
//   lanes[l].queue, a batch       the batch's thread, gathering    the helper, l given  give() (mutex)
//   lanes[l].left                 the helper, scanning             the batch's thread   settle() (mutex)
//   lanes[l].stop                 the batch's thread               the helper           atomic flag
//   lanes[t].queue, chunked       thread t, gathering and scanning thread t only        -
//   lanes[l].scratch              the thread scanning with it      the same thread      give() / settle()
//   a slab's rows of the picture  the thread that took the slab    nobody else          slabs taken by an
//     and depth buffer                                                                   atomic counter
//   the whole picture and depth   the thread whose turn it is      the next in turn     TurnOrder (mutex)
//     buffer, chunked
//   the depth tiles               the thread scanning a slab or    the same             tile rows: a slab
//                                 a turn                                                begins on one
//   gathering, batchThread        each thread its own              the same             thread_local
//   batch* state, fullQueue       the batch's thread               the batch's thread   -
//   the raster's projection and   its owner, before the drawing    both threads         give() (mutex)
//     rules (raster.h)
//   lostPolygons                  either thread, gathering         the batch's thread   atomic flag; read
//                                                                                       after settle()
//
// The helper starts a job only after give() has handed it over under the mutex, and the caller touches
// nothing a job reads or writes until settle() has seen it finished (or taken it back); the picture's rows
// are shared out so that no row is written by both threads at once.
#include "zbuffer/batch.h"

#include <atomic>
#include <cstring>

#include "canvas2d/canvas2d.h"
#include "zbuffer/depth_buffer.h"
#include "zbuffer/gathering.h"
#include "zbuffer/polygon_observer.h"
#include "zbuffer/queue_scan.h"
#include "zbuffer/raster.h"
#include "zbuffer/raster_rules.h"
#include "zbuffer/scan_helper.h"
#include "zbuffer/turn_order.h"

namespace {

// Few hand-overs between the threads: on a busy machine each wait may cost a time slice of the scheduler.
constexpr std::size_t kFullQueue = 1u << 16;  // polygons a batch's queue holds before it is scanned ...
constexpr long long kTwoThreadWork = 80000;   // work units of zbSplitRows: less is not worth a second thread
constexpr int kSlabs = 8;                     // slabs of rows the work finished together is cut into
constexpr std::size_t kTwoThreadItems = 2000; // items of zbDrawChunked: fewer go through one batch
constexpr std::size_t kChunksPerThread = 8;   // a chunk is count / (2 * this) items ...
constexpr std::size_t kLargestChunk = 16384;  // ... but at most this many
constexpr std::size_t kTwoThreadClear = 1u << 20; // bytes of depth buffer: less is cleared on one thread

// Each lane has cache lines of its own: a thread writes its lane's queue at every polygon, and a line shared
// with what the other thread reads as often would pass between the cores at each write.
struct alignas(64) Lane {
    PolygonQueue queue;
    ZbScanScratch scratch;
    std::atomic<bool> stop{false}; // the helper is asked to leave the rest of the queue
    ZbQueuePart left{&queue};      // what the helper left of the queue (empty once scanned whole)
};

Lane lanes[2];
ScanHelper& helper = zbHelperThread();
thread_local PolygonQueue* gathering = nullptr; // the queue this thread gathers into
thread_local bool batchThread = false;          // it gathers for the open batch
int batchDepth = 0;
ZbRaster* batchRaster = nullptr;       // the raster the open batch gathers for
Canvas2D* canvasBefore = nullptr;      // the active canvas before the batch made its raster's active
int batchWidth = 0, batchHeight = 0;   // its size when the batch opened
int batchLane = 0;                     // the lane it gathers into
bool batchShares = false;              // it may give work to a second thread
std::size_t fullQueue = kFullQueue;    // ... unless a test sets another length
std::atomic<bool> lostPolygons{false}; // a queue of the batch or chunked drawing could not grow

// Where a raster's queues are drawn, with the tiles kept for its depth buffer (where they could be had).
ZbScanTarget tiledTarget(ZbRaster& r) {
    ZbScanTarget target = zbDrawingTarget(r);
    target.tiles = r.tiles.usable() ? &r.tiles : nullptr;
    return target;
}

ZbScanTarget batchTarget() {
    return tiledTarget(*batchRaster);
}

bool fitsBatch(const ZbScanTarget& target) {
    return target.depth && target.width == batchWidth && target.height == batchHeight;
}

void clearLane(Lane& lane) {
    lane.queue.clear();
    lane.left = ZbQueuePart{&lane.queue};
}

// Scans the parts, in order, on both threads where that pays: cut into slabs of rows, which the two take
// one after the other until none is left, so that neither waits long for the other.
void scanTogether(const ZbQueuePart* parts, int count, const ZbScanTarget& target, ZbScanScratch& scratch) {
    int bounds[kSlabs + 1];
    const int slabs = zbSplitRows(parts, count, target.height, kTwoThreadWork, kSlabs, bounds);
    std::atomic<int> next{0};
    const auto scanSlabs = [parts, count, target, &bounds, &next, slabs](ZbScanScratch& s) {
        for (int k; (k = next.fetch_add(1)) < slabs;)
            for (int p = 0; p < count; ++p)
                zbScanQueue(parts[p], target, bounds[k], bounds[k + 1] - 1, s);
    };
    const bool shared = slabs > 1 && helper.give(scanSlabs, scratch);
    scanSlabs(scratch);
    if (shared) helper.settle(scratch);
}

// The helper is asked to leave the queue of the lane it was given, and what it left is scanned on both
// threads, followed by the part after (if any), the rest of the batch.
void finishTogether(Lane& given, const ZbQueuePart* after, const ZbScanTarget& target) {
    given.stop.store(true, std::memory_order_relaxed);
    helper.settle(given.scratch); // not begun: taken back here, where it stops at once
    given.stop.store(false, std::memory_order_relaxed);
    ZbQueuePart parts[2];
    int count = 0;
    if (!given.left.empty()) parts[count++] = given.left;
    if (after && !after->empty()) parts[count++] = *after;
    if (count > 0) scanTogether(parts, count, target, given.scratch);
    clearLane(given);
}

// The batch's queue is full: to the helper, gathering goes on in the other lane, whose queue the helper is
// first asked to leave and both threads finish; scanned here when no helper can be had or the canvas
// calls are watched.
void passFullQueue() {
    Lane& full = lanes[batchLane];
    const ZbScanTarget target = batchTarget();
    if (!fitsBatch(target)) {
        full.queue.clear(); // the raster changed: the batch is dropped
        return;
    }
    if (target.image && batchShares) {
        finishTogether(lanes[batchLane ^ 1], nullptr, target);
        Lane* lane = &full;
        const auto scanUntilAsked = [lane, target](ZbScanScratch& s) {
            lane->left = zbScanQueue(ZbQueuePart{&lane->queue}, target, 0, target.height - 1, s, &lane->stop);
        };
        if (helper.give(scanUntilAsked, full.scratch)) {
            batchLane ^= 1;
            gathering = &lanes[batchLane].queue;
            return;
        }
    }
    helper.settle(full.scratch);
    zbScanQueue(full.queue, target, 0, target.height - 1, full.scratch);
    full.queue.clear();
}

// The batch's last queue, after every earlier one: what the helper has left of the one before and the last
// are scanned on both threads where that pays.
void scanLastQueue() {
    Lane& last = lanes[batchLane];
    const ZbScanTarget target = batchTarget();
    if (fitsBatch(target) && target.image && batchShares) {
        const ZbQueuePart rest{&last.queue};
        finishTogether(lanes[batchLane ^ 1], &rest, target);
    } else {
        helper.settle(last.scratch);
        if (fitsBatch(target)) zbScanQueue(last.queue, target, 0, target.height - 1, last.scratch);
    }
    clearLane(last);
    helper.stop();
}

struct ChunkedDrawing {
    std::size_t count, chunk;
    ZbChunkEmitter emit;
    void* user;
    ZbScanTarget target;
    TurnOrder turns;
};

// Thread t's share of a chunked drawing: chunks t, t + 2, ...
void drawChunks(ChunkedDrawing& d, int t) {
    Lane& lane = lanes[t];
    gathering = &lane.queue;
    for (std::size_t c = t, from = c * d.chunk; from < d.count; c += 2, from = c * d.chunk) {
        lane.queue.clear();
        d.emit(d.user, from, from + d.chunk < d.count ? from + d.chunk : d.count);
        d.turns.waitFor(c);
        zbScanQueue(lane.queue, d.target, 0, d.target.height - 1, lane.scratch);
        d.turns.pass();
    }
    lane.queue.clear();
    gathering = nullptr;
}

} // namespace

void zbBeginBatch(ZbRaster& r, bool twoThreads) {
    if (batchDepth++ > 0) return;
    lostPolygons.store(false, std::memory_order_relaxed);
    batchShares = twoThreads;
    batchRaster = &r;
    canvasBefore = r.canvas ? c2dActivate(r.canvas) : nullptr; // canvas calls go to the raster's canvas
    const ZbScanTarget target = zbBufferTarget(r);
    batchWidth = target.depth ? target.width : 0;
    batchHeight = target.depth ? target.height : 0;
    batchLane = 0;
    zbForgetDepths(r);
    clearLane(lanes[0]);
    clearLane(lanes[1]);
    gathering = &lanes[0].queue;
    batchThread = true;
}

void zbBeginBatch(bool twoThreads) {
    zbBeginBatch(zbSnapshotRaster(), twoThreads);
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

void zbClearPicture(ZbRaster& r, bool twoThreads) {
    const ZbScanTarget target = zbBufferTarget(r);
    std::uint32_t* depth = target.depth;
    const std::size_t bytes = sizeof(std::uint32_t) * static_cast<std::size_t>(target.width) * target.height;
    const auto zeroDepth = [depth, bytes](ZbScanScratch&) { std::memset(depth, 0, bytes); };
    Canvas2D* canvas = zbRasterCanvas(r);
    Canvas2D* previous = c2dActivate(canvas);
    if (batchDepth == 0 && depth && bytes >= kTwoThreadClear && canvas && twoThreads &&
        helper.give(zeroDepth, lanes[0].scratch)) {
        c2dClear();
        helper.stop(); // the depth buffer is zeroed here if the helper has not begun
    } else {
        helper.settle(lanes[batchLane].scratch); // nothing handed to the helper still draws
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

bool zbDrawChunked(ZbRaster& r, std::size_t count, ZbChunkEmitter emit, void* user, bool twoThreads) {
    const Canvas2D* canvas = zbRasterCanvas(r);
    const bool watched = zbPolygonObserved() || (canvas && canvas->trace);
    ChunkedDrawing d{count, 0, emit, user, tiledTarget(r), {}};
    bool shareBatch = twoThreads; // few items: one batch, which may still share its scans
    if (count >= kTwoThreadItems && !watched && d.target.image && batchDepth == 0 && twoThreads) {
        lostPolygons.store(false, std::memory_order_relaxed);
        zbForgetDepths(r);
        d.chunk = count / (2 * kChunksPerThread);
        if (d.chunk > kLargestChunk) d.chunk = kLargestChunk;
        ChunkedDrawing* drawing = &d;
        if (helper.give([drawing](ZbScanScratch&) { drawChunks(*drawing, 1); }, lanes[1].scratch)) {
            drawChunks(d, 0);
            helper.stop(); // the helper's chunks are drawn; a share it had not begun is drawn here
            return !lostPolygons.load(std::memory_order_relaxed);
        }
        shareBatch = false; // no thread to be had (nothing was gathered yet): one batch on this thread
    }
    zbBeginBatch(r, shareBatch);
    emit(user, 0, count);
    return zbEndBatch();
}
