// tk_clock.cpp - the high-resolution counter (monotonic nanoseconds) and the wall-clock time.
#include "toolkit/toolkit.h"

#include <ctime>

bool tkPerfFrequency(std::int64_t* ticksPerSecond) {
    timespec ts;
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return false;
    *ticksPerSecond = 1000000000;
    return true;
}

std::int64_t tkPerfCounter() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void tkSystemTime(std::int64_t* seconds, int* milliseconds) {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    *seconds = ts.tv_sec;
    *milliseconds = static_cast<int>(ts.tv_nsec / 1000000);
}
