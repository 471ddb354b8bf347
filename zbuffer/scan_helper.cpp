// scan_helper.cpp - the second scanning thread (see scan_helper.h).
#include "zbuffer/scan_helper.h"

#include <system_error>

bool ScanHelper::give(const PolygonQueue& queue, const ZbScanTarget& target, int lo, int hi) {
    wait();
    if (!thread_.joinable()) {
        quit_ = false;
        try {
            thread_ = std::thread(&ScanHelper::run, this);
        } catch (const std::system_error&) {
            return false;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_ = &queue;
        target_ = target;
        lo_ = lo;
        hi_ = hi;
    }
    changed_.notify_all();
    return true;
}

void ScanHelper::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_ == nullptr; });
}

void ScanHelper::stop() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return queue_ == nullptr; });
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ScanHelper::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return queue_ != nullptr || quit_; });
        if (!queue_) return; // quit
        lock.unlock();
        zbScanQueue(*queue_, target_, lo_, hi_, scratch_);
        lock.lock();
        queue_ = nullptr;
        changed_.notify_all();
    }
}
