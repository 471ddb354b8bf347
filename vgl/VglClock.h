// VglClock.h - the view library's wall clock: seconds since the epoch that never go backwards.
//
// The first call anchors the system's monotonic counter to the wall clock; every later call adds the time the
// counter has run since then. So the value is a wall-clock time with sub-millisecond resolution, and setting
// the system clock while the program runs moves nothing: two calls never return a smaller value second.
// The navigation handler times its motion with it (through a VglStopwatch).
#pragma once

class VglClock {
public:
    static double GetTime(); // seconds since the epoch (as of the first call), non-decreasing
};
