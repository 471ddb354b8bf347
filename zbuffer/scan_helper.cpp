// scan_helper.cpp - the second scanning thread (see scan_helper.h).
#include "zbuffer/scan_helper.h"

#include <new>
#include <system_error>
#include <utility>

bool ScanHelper::giveJob(Job job, ZbScanScratch& scratch) {
    settle(scratch);
    if (!thread_.joinable()) {
        quit_ = false;
        try {
            thread_ = std::thread(&ScanHelper::run, this);
        } catch (const std::system_error&) { // no thread to be had (resources, an address space used up)
            return false;
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = std::move(job);
        begun_ = false;
    }
    changed_.notify_all();
    return true;
}

void ScanHelper::settle(ZbScanScratch& scratch) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (job_ && !begun_) { // not begun: taken back
        Job job = std::move(job_);
        job_ = nullptr;
        lock.unlock();
        job(scratch);
        return;
    }
    changed_.wait(lock, [this] { return !job_; });
}

void ScanHelper::stop() {
    if (!thread_.joinable()) return;
    ZbScanScratch scratch;
    settle(scratch);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ScanHelper::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return (job_ && !begun_) || quit_; });
        if (quit_) return;
        begun_ = true;
        lock.unlock();
        job_(scratch_); // job_ is not touched by others while begun_
        lock.lock();
        job_ = nullptr;
        begun_ = false;
        changed_.notify_all();
    }
}

ScanHelper& zbHelperThread() {
    static ScanHelper helper; // made on first use, safely on any thread
    return helper;
}
