// scan_helper.h - helper threads that join one drawing's scanning (internal to the rasteriser: the batches,
// batch.h).
//
// A drawing hands the helpers a job whose work() each helper asked for runs on a thread of its own, beside
// the drawing's thread. The work pulls its share from what the job shares (bands of rows, chunks of a
// list), so a helper that a busy machine keeps waiting leaves its share to the others, and a helper that
// never begins costs nothing. The threads are made when first asked for and kept for the process; a thread
// that cannot be made means fewer helpers. One job at a time.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class ScanHelpers {
public:
    struct Job {
        virtual ~Job() = default;
        virtual void work() = 0; // returns when there is nothing left for this thread to do
    };

    ScanHelpers() = default;
    ~ScanHelpers(); // ends the threads
    ScanHelpers(const ScanHelpers&) = delete;
    ScanHelpers& operator=(const ScanHelpers&) = delete;

    // Opens the job, or adds to the one open: up to `helpers` threads in all are woken for it (none while
    // another job is open); returns how many are, so far. job stays alive until end().
    int begin(Job& job, int helpers);
    // Closes the job: a helper that has not yet begun it no longer does; returns when every helper that
    // began has returned from work().
    void end();

private:
    void run();

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Job* job_ = nullptr;
    int asked_ = 0;   // helpers woken for the job
    int wanted_ = 0;  // of them, those that may still begin it
    int running_ = 0; // helpers inside work()
    bool quit_ = false;
};

// The process's helpers.
ScanHelpers& zbScanHelpers();
// The processors this process may run on (its affinity), at least 1.
int zbUsableProcessors();
