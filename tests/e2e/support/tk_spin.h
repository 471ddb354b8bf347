// tk_spin.h - runs the toolkit's main loop for a while in display tests (under Xvfb).
//
// The X server answers in its own time: on a busy machine a window may need many passes of the loop before it
// is placed, exposed or painted. Tests therefore wait for what they need, with a time limit, instead of
// counting passes.
#pragma once

#include <chrono>

#include "toolkit/toolkit.h"

namespace tkspin {

inline bool (*done)() = nullptr;
inline int runs = 0;
inline int runLimit = 0;
inline std::chrono::steady_clock::time_point deadline;

inline int idle() {
    ++runs;
    const bool finished = done ? done() : runs >= runLimit;
    return finished || std::chrono::steady_clock::now() > deadline ? TK_CLOSE : TK_DEFAULT;
}

inline void loop(bool (*until)(), int limit, std::chrono::milliseconds patience) {
    done = until;
    runs = 0;
    runLimit = limit;
    deadline = std::chrono::steady_clock::now() + patience;
    tkSetFunction("IDLE_ACTION", idle);
    tkMainLoop();
    tkSetFunction("IDLE_ACTION", nullptr);
    done = nullptr;
}

} // namespace tkspin

// Runs the loop until until() holds or 5 seconds have passed.
inline void spinUntil(bool (*until)()) {
    tkspin::loop(until, 0, std::chrono::milliseconds(5000));
}

// Runs the loop for the given number of idle passes (at most 10 seconds); returns how many ran.
inline int spinRuns(int passes) {
    tkspin::loop(nullptr, passes, std::chrono::milliseconds(10000));
    return tkspin::runs;
}
