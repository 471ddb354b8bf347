// ordered_work.cpp - work items on several threads, taken up in order (see ordered_work.h).
//
// One lock guards the counters; a thread holds it only to claim an item or to mark one made.
#include "model/ordered_work.h"

#include <condition_variable>
#include <mutex>
#include <exception>
#include <thread>
#include <vector>

namespace {

class OrderedRun {
public:
    OrderedRun(std::size_t count, std::size_t ahead, const std::function<void(std::size_t)>& make)
        : count_(count), ahead_(ahead), make_(make), made_(count, false) {}

    // A helper thread: makes items until none is left to claim or the run stops.
    void help() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            // once the window is full, back to work only when half of it is free: a wait per item would cost
            // a sleep and a wake each
            if (!claimable()) room_.wait(lock, [this] { return stopped_ || next_ >= count_ || roomy(); });
            if (stopped_ || next_ >= count_) return;
            makeClaimed(lock);
        }
    }

    // The calling thread: takes every item in order, making items itself while the next one is not ready.
    void takeAll(const std::function<bool(std::size_t)>& take) {
        std::unique_lock<std::mutex> lock(mutex_);
        for (std::size_t taking = 0; taking < count_;) {
            if (made_[taking]) {
                lock.unlock();
                const bool goOn = take(taking);
                lock.lock();
                taken_ = ++taking;
                if (roomy()) room_.notify_all(); // no system call while no helper waits
                if (!goOn) break;
            } else if (next_ < count_ && claimable()) {
                makeClaimed(lock);
            } else {
                made_cv_.wait(lock);
            }
        }
        stopped_ = true;
        room_.notify_all();
    }

private:
    bool claimable() const { return next_ < taken_ + ahead_; }
    bool roomy() const { return next_ + ahead_ / 2 < taken_ + ahead_; } // half of the window free, or more

    void makeClaimed(std::unique_lock<std::mutex>& lock) {
        const std::size_t item = next_++;
        lock.unlock();
        make_(item);
        lock.lock();
        made_[item] = true;
        made_cv_.notify_one(); // the taking thread, if it waits
    }

    const std::size_t count_, ahead_;
    const std::function<void(std::size_t)>& make_;
    std::mutex mutex_;
    std::condition_variable room_;    // helpers wait here for room in the window
    std::condition_variable made_cv_; // the taking thread waits here for its next item
    std::vector<bool> made_;
    std::size_t next_ = 0;  // the next item to claim
    std::size_t taken_ = 0; // items taken so far
    bool stopped_ = false;
};

} // namespace

void runInOrder(std::size_t count, int threads, std::size_t ahead,
                const std::function<void(std::size_t)>& make, const std::function<bool(std::size_t)>& take) {
    OrderedRun run(count, ahead < 1 ? 1 : ahead, make);
    std::vector<std::thread> helpers;
    try {
        for (int t = 1; t < threads && static_cast<std::size_t>(t) < count; ++t)
            helpers.emplace_back([&run] { run.help(); });
    } catch (const std::exception&) { // no thread (or no room for one) to be had: fewer helpers, or none
    }
    run.takeAll(take);
    for (std::thread& helper : helpers)
        helper.join();
}
