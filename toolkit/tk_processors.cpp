// tk_processors.cpp - whether a processor is idle (the runnable tasks of /proc/loadavg).
#include "toolkit/toolkit.h"

#include <cstdio>
#include <thread>

bool tkProcessorIdle() {
    FILE* f = std::fopen("/proc/loadavg", "r");
    if (!f) return true;
    double a, b, c;
    int runnable = 0, tasks = 0;
    const int read = std::fscanf(f, "%lf %lf %lf %d/%d", &a, &b, &c, &runnable, &tasks);
    std::fclose(f);
    const unsigned processors = std::thread::hardware_concurrency();
    return read != 5 || processors == 0 || static_cast<unsigned>(runnable) < processors;
}
