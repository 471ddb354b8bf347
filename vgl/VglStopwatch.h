// VglStopwatch.h - elapsed seconds on the view library's clock (VglClock).
//
// Start() (re)starts it; Elapsed() is the time since the start while it runs, and the time it ran before
// Stop() once stopped. A stopwatch never started reads 0.
#pragma once

class VglStopwatch {
public:
    void Start();           // startedAt = now, running
    void Stop();            // keeps the elapsed time and stops
    double Elapsed() const; // seconds
    bool IsRunning() const { return running; }

private:
    bool running = false;
    double startedAt = 0.0;
    double stoppedElapsed = 0.0;
};
