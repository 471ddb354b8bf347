// VglStopwatch.cpp - see VglStopwatch.h.
#include "vgl/VglStopwatch.h"

#include "vgl/VglClock.h"

void VglStopwatch::Start() {
    startedAt = VglClock::GetTime();
    running = true;
}

void VglStopwatch::Stop() {
    stoppedElapsed = Elapsed();
    running = false;
}

double VglStopwatch::Elapsed() const {
    return running ? VglClock::GetTime() - startedAt : stoppedElapsed;
}
