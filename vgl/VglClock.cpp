// VglClock.cpp - a monotonic counter anchored once to the wall clock (see VglClock.h).
#include "vgl/VglClock.h"

#include <chrono>

namespace {

struct Anchor {
    std::chrono::steady_clock::time_point counterAtStart = std::chrono::steady_clock::now();
    double wallAtStart =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
};

} // namespace

double VglClock::GetTime() {
    static const Anchor anchor; // taken at the first call, once
    const std::chrono::duration<double> run = std::chrono::steady_clock::now() - anchor.counterAtStart;
    return anchor.wallAtStart + run.count();
}
