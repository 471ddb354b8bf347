// VglStopwatch.cpp - see VglStopwatch.h.
#include "vgl/VglStopwatch.h"

#include "vgl/VglClock.h"

// Measures elapsed seconds as the difference of two Now() readings, frozen by Stop.
double VglStopwatch::Now() const {
    return timeSource ? timeSource(timeData) : VglClock::GetTime();
}

void VglStopwatch::SetTimeSource(VglTimeSource source, void* data) {
    timeSource = source;
    timeData = data;
}

void VglStopwatch::Start() {
    startedAt = Now();
    running = true;
}

void VglStopwatch::Stop() {
    // Read while running is still set; a second Stop just stores the same value again.
    stoppedElapsed = Elapsed();
    running = false;
}

double VglStopwatch::Elapsed() const {
    return running ? Now() - startedAt : stoppedElapsed;
}
