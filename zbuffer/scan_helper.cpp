// scan_helper.cpp - the helper threads (see scan_helper.h).
#include "zbuffer/scan_helper.h"

#include <sched.h>

#include <algorithm>
#include <new>
#include <system_error>

ScanHelpers::~ScanHelpers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that a helper about to sleep cannot miss it.
        quit_ = true;
    }
    changed_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

int ScanHelpers::begin(Job& job, int helpers) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (job_ && job_ != &job) return 0;
    if (helpers <= asked_) return asked_;
    while (static_cast<int>(threads_.size()) < helpers) {
        try {
            threads_.emplace_back(&ScanHelpers::run, this);
        } catch (const std::system_error&) { // no thread to be had (resources, an address space used up)
            break;
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    const int woken = std::min(helpers, static_cast<int>(threads_.size()));
    if (woken <= asked_) return asked_;
    job_ = &job;
    // Helpers that have begun already left this count, so just the increase is added: 2 asked,
    // then 5 with 4 threads made, adds 2.
    wanted_ += woken - asked_;
    asked_ = woken;
    lock.unlock();
    changed_.notify_all();
    return woken;
}

void ScanHelpers::end() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Withdrawn before the wait, so a helper waking late finds no place and cannot pick up the
    // null job_.
    wanted_ = 0;
    changed_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
    asked_ = 0;
}

void ScanHelpers::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return wanted_ > 0 || quit_; });
        if (quit_) return;
        // Place and running count change under one lock: end() either withdraws the place or waits
        // for this helper.
        --wanted_;
        ++running_;
        Job* job = job_;
        lock.unlock();
        job->work();
        lock.lock();
        // Idle helpers sleep on the same condition variable as end(), so notifying one thread
        // could miss it.
        if (--running_ == 0) changed_.notify_all();
    }
}

ScanHelpers& zbScanHelpers() {
    static ScanHelpers helpers; // made on first use, safely on any thread
    return helpers;
}

int zbUsableProcessors() {
    cpu_set_t cpus;
    // Fails too where the kernel's processor mask outgrows cpu_set_t.
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return 1;
    const int count = CPU_COUNT(&cpus);
    return count > 0 ? count : 1;
}
