// turn_order.cpp - numbered turns (see turn_order.h).
#include "zbuffer/turn_order.h"

void TurnOrder::waitFor(std::size_t turn) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return next_ == turn; });
}

void TurnOrder::pass() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++next_;
    }
    // Waiters may hold different turn numbers, so waking just one could pick a thread whose turn
    // has not come.
    changed_.notify_all();
}
