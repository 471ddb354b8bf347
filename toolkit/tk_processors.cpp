// tk_processors.cpp - how many threads a drawing may use (the runnable tasks of /proc/loadavg).
#include "toolkit/toolkit.h"

#include <cstdio>
#include <thread>

int tkDrawingThreads() {
    FILE* f = std::fopen("/proc/loadavg", "r");
    if (!f) return TK_UNKNOWN_THREADS;
    double a, b, c;
    int runnable = 0, tasks = 0;
    const int read = std::fscanf(f, "%lf %lf %lf %d/%d", &a, &b, &c, &runnable, &tasks);
    std::fclose(f);
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    if (read != 5 || processors <= 0 || runnable <= 0) return TK_UNKNOWN_THREADS;
    return runnable < processors ? 1 + processors - runnable : 1;
}
