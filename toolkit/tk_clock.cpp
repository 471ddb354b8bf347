// tk_clock.cpp - the high-resolution counter (monotonic nanoseconds), the wall-clock time, and whether a
// processor is idle (the runnable tasks of /proc/loadavg).
#include "toolkit/toolkit.h"

#include <cstdio>
#include <ctime>
#include <thread>

// Reads time from the POSIX clocks, with the counter's fixed unit of one nanosecond, and judges
// processor load from /proc/loadavg.
bool tkPerfFrequency(std::int64_t* ticksPerSecond) {
    timespec ts;
    if (clock_gettime(CLOCK_MONOTONIC, &ts) != 0) return false;
    *ticksPerSecond = 1000000000;
    return true;
}

std::int64_t tkPerfCounter() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Widened to 64 bits before multiplying; 2 s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The milliseconds are cut, not rounded, so they stay within 0 to 999.
void tkSystemTime(std::int64_t* seconds, int* milliseconds) {
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    *seconds = ts.tv_sec;
    *milliseconds = static_cast<int>(ts.tv_nsec / 1000000);
}

bool tkProcessorIdle() {
    FILE* f = std::fopen("/proc/loadavg", "r");
    if (!f) return true;
    double a, b, c;
    int runnable = 0, tasks = 0;
    const int read = std::fscanf(f, "%lf %lf %lf %d/%d", &a, &b, &c, &runnable, &tasks);
    std::fclose(f);
    const unsigned processors = std::thread::hardware_concurrency();
    // The runnable count includes the calling thread: with 4 processors, 3 runnable tasks mean
    // idle and 4 mean busy. If the file or the processor count cannot be read, the answer is idle.
    return read != 5 || processors == 0 || static_cast<unsigned>(runnable) < processors;
}
