// work_parts.h - a piece of the picture's work cut into parts, each on a thread of its own.
#pragma once

#include <algorithm>
#include <system_error>
#include <thread>

#include "zbuffer/scan_helper.h"

constexpr int MOST_WORK_PARTS = 64;

// The parts a piece of work is cut into for up to `threads` threads: as many as there are processors to be
// had, at most.
inline int workPartsFor(int threads) {
    return std::clamp(std::min(threads, zbUsableProcessors()), 1, MOST_WORK_PARTS);
}

// Calls work(k) for k = 0 .. parts - 1 (parts at most MOST_WORK_PARTS), each on a thread of its own, part 0
// on this one; a part whose thread cannot be had is done on this one afterwards.
template <typename F>
void inWorkParts(int parts, const F& work) {
    std::thread helpers[MOST_WORK_PARTS];
    bool here[MOST_WORK_PARTS] = {};
    for (int k = 1; k < parts; ++k) {
        try {
            helpers[k] = std::thread([&work, k] { work(k); });
        } catch (const std::system_error&) {
            here[k] = true;
        }
    }
    work(0);
    for (int k = 1; k < parts; ++k)
        if (here[k]) work(k);
    for (int k = 1; k < parts; ++k)
        if (helpers[k].joinable()) helpers[k].join();
}
