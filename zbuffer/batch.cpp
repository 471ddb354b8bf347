// batch.cpp - gathering polygons and scanning them together (see batch.h).
//
// A lane is one gathering thread's queue with its scan scratch. A batch uses lane 0: when its queue is full
// or the batch ends, the queue is scanned in two bands of rows that meet where the queued work (rows
// covered, summed over the polygons) splits in half; the lower band's thread steps the edges of a polygon
// that reaches above it from the polygon's top row, as a whole scan does, but fills only its own rows.
// zbDrawChunked gives each of two threads a lane: thread t gathers chunks t, t + 2, t + 4, ..., and scans a
// chunk (all rows) when the turn counter says every earlier chunk is drawn.
#include "zbuffer/batch.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "zbuffer/canvas2d.h"
#include "zbuffer/polygon_queue.h"
#include "zbuffer/polygon_scan.h"

namespace {

constexpr std::size_t kFullQueue = 1u << 16;  // polygons a batch holds before it scans them
constexpr long long kTwoBandWork = 60000;     // rows covered, summed: less is not worth a second thread
constexpr std::size_t kTwoThreadItems = 2000; // items of zbDrawChunked: fewer go through one batch
constexpr std::size_t kChunksPerThread = 24;  // a chunk is count / (2 * this) items ...
constexpr std::size_t kLargestChunk = 2048;   // ... but at most this many

struct Lane {
    PolygonQueue queue;
    std::vector<EdgeRecord> edges; // scan scratch, kept between pictures
    std::vector<Crossing> crossings;
};

Lane lanes[2];
thread_local Lane* gathering = nullptr; // the lane this thread queues into
thread_local bool batchLane = false;    // it is a batch's lane (scanned when full)
int batchDepth = 0;
int batchWidth = 0, batchHeight = 0; // the raster the open batch gathers for
std::vector<long long> rowWork;

// Where queued polygons are drawn: the depth buffer, and the active canvas's image unless a trace watches.
ZbScanTarget drawingTarget() {
    ZbScanTarget target = zbBufferTarget();
    const Canvas2D* canvas = c2dActiveCanvas;
    if (target.depth && canvas && !canvas->trace) {
        target.image = canvas->pixels;
        target.imageWidth = canvas->width;
        target.imageHeight = canvas->height;
    }
    return target;
}

// Scans the lane's polygons, in order, on rows lo .. hi, with the given scratch.
void scanRows(const PolygonQueue& q, const ZbScanTarget& target, int lo, int hi, Lane& scratch) {
    const std::size_t room = static_cast<std::size_t>(q.largestCount()) + 1;
    if (scratch.edges.size() < room) {
        scratch.edges.resize(room);
        scratch.crossings.resize(room);
    }
    const ZbRasterVertex* v = q.vertices();
    for (const PolygonQueue::Entry& e : q.entries()) {
        if (e.ymin <= hi && e.ymax >= lo) { // some row of the band
            if (!target.image) c2dForeground(e.color);
            zbScanPolygon(v, e.count, e.color, lo, hi, scratch.edges.data(), scratch.crossings.data(),
                          target);
        }
        v += e.count;
    }
}

// The row where the upper band begins, splitting the queue's work in half; 0 when it is too little.
int splitRow(const PolygonQueue& q, int height) {
    rowWork.assign(static_cast<std::size_t>(height) + 1, 0);
    long long total = 0;
    for (const PolygonQueue::Entry& e : q.entries()) {
        ++rowWork[e.ymin];
        --rowWork[e.ymax + 1];
        total += e.ymax - e.ymin + 1;
    }
    if (total < kTwoBandWork) return 0;
    long long covering = 0, below = 0;
    for (int y = 0; y + 1 < height; ++y) {
        covering += rowWork[y];
        below += covering;
        if (2 * below >= total) return y + 1;
    }
    return 0;
}

// Scans and empties the open batch's queue, in two bands on two threads where that pays.
void flushBatch() {
    PolygonQueue& q = lanes[0].queue;
    const ZbScanTarget target = drawingTarget();
    if (target.depth && target.width == batchWidth && target.height == batchHeight && !q.entries().empty()) {
        const int split = target.image ? splitRow(q, target.height) : 0;
        bool done = false;
        if (split > 0) {
            try {
                std::thread upper(scanRows, std::cref(q), std::cref(target), split, target.height - 1,
                                  std::ref(lanes[1]));
                scanRows(q, target, 0, split - 1, lanes[0]);
                upper.join();
                done = true;
            } catch (const std::system_error&) {
                // no thread to be had (nothing was scanned yet): all rows here
            }
        }
        if (!done) scanRows(q, target, 0, target.height - 1, lanes[0]);
    }
    q.clear();
}

// Whose turn it is to draw: chunks are drawn in the order of their numbers.
class Turns {
public:
    void waitFor(std::size_t chunk) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return next_ == chunk; });
    }
    void pass() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++next_;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t next_ = 0;
};

struct ChunkedDrawing {
    std::size_t count, chunk;
    ZbChunkEmitter emit;
    void* user;
    ZbScanTarget target;
    Turns turns;
};

// Thread t's share of a chunked drawing: chunks t, t + 2, ...
void drawChunks(ChunkedDrawing& d, int t) {
    Lane& lane = lanes[t];
    gathering = &lane;
    batchLane = false;
    for (std::size_t c = t, from = c * d.chunk; from < d.count; c += 2, from = c * d.chunk) {
        lane.queue.clear();
        d.emit(d.user, from, from + d.chunk < d.count ? from + d.chunk : d.count);
        d.turns.waitFor(c);
        scanRows(lane.queue, d.target, 0, d.target.height - 1, lane);
        d.turns.pass();
    }
    lane.queue.clear();
    gathering = nullptr;
}

} // namespace

void zbBeginBatch() {
    if (batchDepth++ > 0) return;
    const ZbScanTarget target = zbBufferTarget();
    batchWidth = target.depth ? target.width : 0;
    batchHeight = target.depth ? target.height : 0;
    lanes[0].queue.clear();
    gathering = &lanes[0];
    batchLane = true;
}

void zbEndBatch() {
    if (batchDepth == 0 || --batchDepth > 0) return;
    flushBatch();
    gathering = nullptr;
    batchLane = false;
}

bool zbQueuePolygon(long color, const ZbRasterVertex* v, int count) {
    Lane* lane = gathering;
    if (!lane) return false;
    lane->queue.add(color, v, count);
    if (batchLane && lane->queue.entries().size() >= kFullQueue) flushBatch();
    return true;
}

void zbDrawChunked(std::size_t count, ZbChunkEmitter emit, void* user) {
    const bool watched = zbPolygonObserved() || (c2dActiveCanvas && c2dActiveCanvas->trace);
    ChunkedDrawing d{count, 0, emit, user, drawingTarget(), {}};
    if (count >= kTwoThreadItems && !watched && d.target.image && batchDepth == 0) {
        d.chunk = count / (2 * kChunksPerThread);
        if (d.chunk > kLargestChunk) d.chunk = kLargestChunk;
        try {
            std::thread second(drawChunks, std::ref(d), 1);
            drawChunks(d, 0);
            second.join();
            return;
        } catch (const std::system_error&) {
            // no thread to be had (nothing was gathered yet): one batch, below
        }
    }
    zbBeginBatch();
    emit(user, 0, count);
    zbEndBatch();
}
