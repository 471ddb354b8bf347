// The view library's clock: a wall-clock time that never goes backwards, and the stopwatch on it.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "vgl/VglClock.h"
#include "vgl/VglStopwatch.h"

namespace {

// std::time drops the fraction of a second, so a correct clock can read almost 1 s ahead of it;
// the tolerance of 2 s covers that.
TEST(VglClock, IsTheWallClock) {
    const double now = VglClock::GetTime();
    const double wall = static_cast<double>(std::time(nullptr));
    EXPECT_NEAR(now, wall, 2.0);
}

TEST(VglClock, NeverGoesBackwardsAndResolvesMicroseconds) {
    double previous = VglClock::GetTime();
    // Starts far above the limit checked at the end, so a clock that stood still for all 100000
    // calls would fail there too. Equal neighbouring readings are allowed and are not counted as
    // steps.
    double smallestStep = 1.0;
    for (int i = 0; i < 100000; ++i) {
        const double t = VglClock::GetTime();
        ASSERT_GE(t, previous) << "call " << i;
        if (t > previous && t - previous < smallestStep) smallestStep = t - previous;
        previous = t;
    }
    EXPECT_LT(smallestStep, 1e-4); // sub-millisecond steps are seen
}

TEST(VglStopwatch, MeasuresWhileRunningAndKeepsTheTimeWhenStopped) {
    VglStopwatch watch;
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.Elapsed(), 0.0);
    watch.Start();
    // The wait is timed by a separate clock and begins after Start(), so the watch must cover all
    // 20 ms. The check asks for 19 ms to leave room for the two clocks to differ slightly.
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(20)) {
    }
    const double running = watch.Elapsed();
    EXPECT_GE(running, 0.019);
    watch.Stop();
    const double stopped = watch.Elapsed();
    EXPECT_GE(stopped, running);
    EXPECT_EQ(watch.Elapsed(), stopped); // frozen
    watch.Start();
    EXPECT_LT(watch.Elapsed(), stopped); // restarted from 0
}

TEST(VglStopwatch, ReadsATimeSourceOfItsOwnAndCanGoBackToTheClock) {
    double now = 50.0;
    VglStopwatch watch;
    // The source reads the local variable through the pointer, so the test moves time by assigning
    // to it: 52.5 - 50 gives exactly 2.5.
    watch.SetTimeSource([](void* t) { return *static_cast<double*>(t); }, &now);
    watch.Start();
    now = 52.5;
    EXPECT_EQ(watch.Elapsed(), 2.5);
    watch.Stop();
    now = 60.0;
    EXPECT_EQ(watch.Elapsed(), 2.5);
    watch.SetTimeSource(nullptr, nullptr);
    watch.Start();
    EXPECT_LT(watch.Elapsed(), 1.0); // the clock again: a fresh start reads next to nothing
    EXPECT_GE(watch.Elapsed(), 0.0);
}

} // namespace
