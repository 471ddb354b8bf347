// scan_helper.h - a second thread that scans queues of raster polygons handed to it, one at a time, while
// the thread that hands them over goes on (internal to the batches, batch.h).
//
// Order is the caller's business: it hands over a queue only when what the helper does and what the
// caller does next touch different rows, or after wait(). The thread starts with the first job and ends
// with stop() (or the helper's end); the queue handed over must stay unchanged until wait() returns.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "zbuffer/queue_scan.h"

class ScanHelper {
public:
    ScanHelper() = default;
    ~ScanHelper() { stop(); }
    ScanHelper(const ScanHelper&) = delete;
    ScanHelper& operator=(const ScanHelper&) = delete;

    // Scans queue on rows lo .. hi of target on the helper's thread; false (and nothing done) when no
    // thread can be started. Waits for the job before first.
    bool give(const PolygonQueue& queue, const ZbScanTarget& target, int lo, int hi);
    void wait(); // until the helper has finished every job given
    void stop(); // waits, then ends the thread

private:
    void run();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const PolygonQueue* queue_ = nullptr; // the job, or null when idle
    ZbScanTarget target_{};
    int lo_ = 0, hi_ = 0;
    bool quit_ = false;
    ZbScanScratch scratch_;
};
