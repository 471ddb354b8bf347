// ordered_work.h - work items done on several threads and taken up, in their order, on the calling thread.
#pragma once

#include <cstddef>
#include <functional>

// Runs make(i) for every i in [0, count) on up to `threads` threads (the calling one among them, between
// takes), never more than `ahead` items beyond the last one taken, and take(i) on the calling thread in the
// order of i, each after its make(i) has returned. The first take that returns false ends the run: no make
// starts after it, and those under way finish before runInOrder returns. make(i) may use slot i % ahead of
// the caller's storage: the item that used it last has been taken. Throws (std::bad_alloc) only before any
// make or take, when there is no memory for the run's book-keeping; make and take must not throw.
void runInOrder(std::size_t count, int threads, std::size_t ahead,
                const std::function<void(std::size_t)>& make, const std::function<bool(std::size_t)>& take);
