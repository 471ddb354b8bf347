// scan_helper.h - a second thread that does scanning jobs handed to it, one at a time, while the thread
// that hands them over goes on (internal to the rasteriser: the batches and the depth buffer).
//
// Order is the caller's business: it hands over a job only when what the helper does and what the caller
// does next touch different rows, or after settle(). A job the helper has not begun when the caller settles
// it is taken back and done by the caller, so that a helper kept waiting by a busy machine costs no more
// than doing the work at once. The thread starts with the first job and ends with stop() (or the helper's
// end); whatever a job reads must stay unchanged until settle() returns.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "zbuffer/raster_types.h"

class ScanHelper {
public:
    using Job = std::function<void(ZbScanScratch& scratch)>; // does its scanning with the scratch given

    ScanHelper() = default;
    ~ScanHelper() { stop(); }
    ScanHelper(const ScanHelper&) = delete;
    ScanHelper& operator=(const ScanHelper&) = delete;

    // Hands the job (anything a Job can be made of) to the helper's thread (the job before it is settled
    // first, with scratch); false (and nothing handed over) when no thread can be started or there is no
    // memory for the job: the caller then does the work itself, on one thread.
    template <class F>
    bool give(F&& job, ZbScanScratch& scratch) {
        Job made;
        try {
            made = Job(std::forward<F>(job));
        } catch (const std::bad_alloc&) {
            return false;
        }
        return giveJob(std::move(made), scratch);
    }
    // Returns when the job given is done: by the helper, or here with scratch if it has not begun.
    void settle(ZbScanScratch& scratch);
    void stop(); // settles, then ends the thread

private:
    bool giveJob(Job job, ZbScanScratch& scratch);
    void run();

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Job job_;            // empty: none
    bool begun_ = false; // the helper is doing job_
    bool quit_ = false;
    ZbScanScratch scratch_;
};

// The process's one second thread: the batches' and the chunked drawings' (batch.h). The depth buffer
// settles it before it is released (depth_buffer.h).
ScanHelper& zbHelperThread();
