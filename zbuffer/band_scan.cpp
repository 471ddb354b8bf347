// band_scan.cpp - queues scanned in order, band by band, by several threads (see band_scan.h).
#include "zbuffer/band_scan.h"

#include <algorithm>
#include <new>

#include "zbuffer/depth_tiles.h"
#include "zbuffer/queue_scan.h"

namespace {

thread_local ZbScanScratch scratch; // each scanning thread's edge table, kept between drawings

// The columns a row's filling takes in the time of stepping its edges once.
constexpr int kColumnsPerUnit = 8;

} // namespace

bool BandScan::open(const ZbScanTarget& target, int bands, int slots) {
    // Rounded up, so a partial last tile row counts. With no more bands than tile rows, each band
    // of a non-empty picture gets at least one.
    const int tileRows = (target.height + DepthTiles::TILE_ROWS - 1) / DepthTiles::TILE_ROWS;
    bands = std::max(1, std::min(bands, tileRows));
    try {
        while (queues_.size() < static_cast<std::size_t>(slots))
            queues_.push_back(std::make_unique<Slot>());
        readyMark_.assign(static_cast<std::size_t>(slots), 0);
        bands_.resize(static_cast<std::size_t>(bands));
    } catch (const std::bad_alloc&) {
        // Makes do with the storage at hand, some of it perhaps from an earlier drawing. Fewer
        // slots only make take wait sooner.
        if (queues_.empty() || readyMark_.empty() || bands_.empty()) return false;
        slots = std::min({slots, static_cast<int>(queues_.size()), static_cast<int>(readyMark_.size())});
        bands = std::min(bands, static_cast<int>(bands_.size())); // fewer than asked
    }
    // 10 tile rows in 4 bands are cut at 0, 2, 5, 7 and 10. The last band ends at the picture's
    // last row, even inside a tile row.
    for (int b = 0; b < bands; ++b) // band b: tile rows b * tileRows / bands .. before (b + 1) * ...
        bands_[b] = {b * tileRows / bands * DepthTiles::TILE_ROWS,
                     std::min((b + 1) * tileRows / bands * DepthTiles::TILE_ROWS, target.height) - 1};
    bands_.resize(static_cast<std::size_t>(bands));
    std::fill(readyMark_.begin(), readyMark_.end(), 0);
    target_ = target;
    slots_ = static_cast<std::size_t>(slots);
    taken_ = ready_ = scanned_ = 0;
    closed_ = false;
    open_ = true;
    return true;
}

PolygonQueue* BandScan::take(std::size_t limit, std::size_t& number) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (taken_ >= limit) return nullptr;
        // With 4 slots and scanned_ at 3, queue 6 may go out, reusing the slot of queue 2, but
        // queue 7 waits.
        if (taken_ < scanned_ + slots_) break;
        if (!scanSome(lock)) changed_.wait(lock);
    }
    number = taken_++;
    PolygonQueue& q = queue(number);
    q.clear();
    return &q;
}

void BandScan::publish(std::size_t number) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Queues may be published out of order: if 1 comes before 0, ready_ stays 0, then jumps to
        // 2. Storing number + 1 tells this queue from the slot's previous one, and from 0, nothing
        // published.
        readyMark_[number % slots_] = number + 1;
        while (ready_ < taken_ && readyMark_[ready_ % slots_] == ready_ + 1)
            ++ready_;
    }
    changed_.notify_all();
}

void BandScan::close() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
    }
    changed_.notify_all();
}

std::size_t BandScan::backlog() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_ - scanned_;
}

void BandScan::settle() {
    if (!open_) return;
    std::unique_lock<std::mutex> lock(mutex_);
    // Fixed on entry, so queues published meanwhile do not prolong the wait.
    const std::size_t published = ready_;
    while (scanned_ < published)
        if (!scanSome(lock)) changed_.wait(lock);
}

void BandScan::scanReady() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (scanSome(lock)) {
    }
}

void BandScan::finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Compares with taken_, not ready_, so a queue still being gathered is waited for; each one
    // taken must be published or this never returns.
    while (!closed_ || scanned_ < taken_)
        if (!scanSome(lock)) changed_.wait(lock);
}

// Called with the lock held and returns with it held, but releases it while scanning, so callers
// must test their conditions again afterwards.
bool BandScan::scanSome(std::unique_lock<std::mutex>& lock) {
    Band* band = nullptr; // the free band furthest behind: it holds back the reuse of the queues
    for (Band& b : bands_)
        if (!b.busy && b.next < ready_ && (!band || b.next < band->next)) band = &b;
    if (!band) return false;
    // Takes the whole ready run at once: next 2 and ready_ 5 scan queues 2, 3 and 4. The busy mark
    // keeps other threads off the band while the mutex is free.
    const std::size_t from = band->next, to = ready_;
    band->busy = true;
    lock.unlock();
    for (std::size_t n = from; n < to; ++n)
        zbScanQueue(queue(n), target_, band->lo, band->hi, scratch);
    lock.lock();
    band->next = to;
    band->busy = false;
    std::size_t scanned = to;
    for (const Band& b : bands_)
        scanned = std::min(scanned, b.next);
    scanned_ = scanned;
    lock.unlock();
    changed_.notify_all();
    lock.lock();
    return true;
}

// A polygon 20 columns wide on rows 10 to 14 counts (1 + 20 / 8) * 5 = 15.
long long BandScan::work(const PolygonQueue& q) {
    long long total = 0;
    for (const PolygonQueue::Entry* e = q.begin(); e < q.end(); ++e)
        total += (1 + e->width / kColumnsPerUnit) * static_cast<long long>(e->ymax - e->ymin + 1);
    return total;
}
