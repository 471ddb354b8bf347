// band_scan.h - numbered queues of polygons scanned in number order by several threads at once, each band of
// rows by one thread at a time (internal to the batches, batch.h).
//
// The rows are cut into bands of whole tile rows (DepthTiles::TILE_ROWS). A band scans the queues in number
// order, and no two threads scan one band at once, so every pixel sees the polygons in the order they came,
// while the bands go on at their own pace: a band that a queue's polygons do not reach passes it at once.
// A queue is numbered when it is taken for gathering and ready once published; a band scans queue n only
// when every queue before it is ready. At most `slots` queues are out at once: queue n is taken only when
// every band has scanned queue n - slots, whose storage it reuses (a queue keeps its storage between
// drawings). A thread that waits, for room or for the end, scans what it can meanwhile.
//
// Who touches what: a queue taken is written by its gathering thread alone until it is published, then
// read by the bands' threads until every band has passed it; a band's rows of the picture, the depth buffer
// and the depth tiles are written by the thread scanning the band, one at a time. The numbers, the bands'
// progress and the ready marks are kept under the mutex, which orders the hand-overs.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "zbuffer/polygon_queue.h"
#include "zbuffer/raster_types.h"

// Its state and each queue have cache lines of their own: a gathering thread writes its queue at every
// polygon, and a line shared with what other threads write as often would pass between the processors.
class alignas(64) BandScan {
public:
    // Opens for one drawing into target, its rows cut into at most `bands` bands, with up to `slots` queues
    // out (both at least 1); false, with nothing open, when there is no memory for them.
    bool open(const ZbScanTarget& target, int bands, int slots);
    const ZbScanTarget& target() const { return target_; }

    // An empty queue and its number, the next one; null when `limit` queues have been taken.
    PolygonQueue* take(std::size_t limit, std::size_t& number);
    void publish(std::size_t number); // queue `number` is gathered: ready to be scanned
    void close();                     // no queue after those taken
    std::size_t backlog();            // queues published that some band has not scanned yet
    // Scans until every band has scanned every queue published so far (settle), or until the scan is closed
    // and every band has scanned every queue (finish: the drawing's thread and each helper, at its end).
    void settle();
    void finish();
    void scanReady();              // scans while a band that no thread scans has a queue ready for it
    void shut() { open_ = false; } // once every thread has finished, on the drawing's thread
    // The rough work of a queue's polygons: per row a polygon reaches, one unit and one per 8 columns.
    static long long work(const PolygonQueue& q);

private:
    struct Band {
        int lo, hi;           // rows
        std::size_t next = 0; // the first queue it has not scanned
        bool busy = false;    // a thread scans it
    };
    bool scanSome(std::unique_lock<std::mutex>& lock); // one band's ready queues; false: nothing to do
    struct alignas(64) Slot {
        PolygonQueue queue;
    };
    PolygonQueue& queue(std::size_t number) { return queues_[number % slots_]->queue; }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::unique_ptr<Slot>> queues_; // storage kept between drawings
    std::vector<std::size_t> readyMark_;        // per slot: number + 1 of the queue published there
    std::vector<Band> bands_;
    ZbScanTarget target_{};
    std::size_t slots_ = 1;
    std::size_t taken_ = 0;   // queues taken
    std::size_t ready_ = 0;   // queues below this are all published
    std::size_t scanned_ = 0; // queues below this are scanned by every band
    bool closed_ = false, open_ = false;
};
