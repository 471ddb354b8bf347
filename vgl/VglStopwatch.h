// VglStopwatch.h - elapsed seconds on the view library's clock (VglClock), or on a time source of your own.
//
// Start() (re)starts it; Elapsed() is the time since the start while it runs, and the time it ran before
// Stop() once stopped. A stopwatch never started reads 0.
//
// The time is read from VglClock::GetTime unless SetTimeSource gave another source (a function of its data
// returning seconds): a test drives a timed handler with a clock it advances by hand instead of sleeping.
#pragma once

using VglTimeSource = double (*)(void* data); // seconds, non-decreasing

class VglStopwatch {
public:
    void Start();           // startedAt = now, running
    void Stop();            // keeps the elapsed time and stops
    double Elapsed() const; // seconds
    bool IsRunning() const { return running; }
    // Reads the time from source(data) from now on; a null source goes back to VglClock. Restart afterwards:
    // a time taken from one source means nothing to another.
    void SetTimeSource(VglTimeSource source, void* data);

private:
    double Now() const;

    bool running = false;
    double startedAt = 0.0;
    double stoppedElapsed = 0.0;
    VglTimeSource timeSource = nullptr; // null: VglClock::GetTime
    void* timeData = nullptr;
};
