// The helper threads: every helper that begins a job has returned from it when end() returns, helpers that
// had not begun never do, an open job may get more, a second job waits for the first to end, and the threads
// serve job after job.
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "zbuffer/scan_helper.h"

namespace {

// Items 0 .. count - 1 taken one after the other by whichever threads run the job; each is done once.
struct CountingJob : ScanHelpers::Job {
    explicit CountingJob(int count) : count(count), done(count) {}
    void work() override {
        workers.fetch_add(1);
        for (int k; (k = next.fetch_add(1)) < count;)
            done[k].fetch_add(1);
        inside.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::microseconds(50)); // still inside when end() is called
        inside.fetch_sub(1);
    }
    int count;
    std::vector<std::atomic<int>> done;
    std::atomic<int> next{0}, workers{0}, inside{0};
};

TEST(ScanHelpers, EveryItemIsDoneOnceAndEveryHelperHasReturnedAtTheEnd) {
    ScanHelpers helpers;
    for (const int asked : {0, 1, 3, 7, 2, 7}) { // the threads made for one job serve the next
        for (int round = 0; round < 50; ++round) {
            CountingJob job(500);
            const int woken = helpers.begin(job, asked);
            ASSERT_EQ(woken, asked); // threads are to be had here
            job.work();
            helpers.end();
            EXPECT_EQ(job.inside.load(), 0) << asked;
            EXPECT_LE(job.workers.load(), 1 + asked);
            for (int k = 0; k < 500; ++k)
                ASSERT_EQ(job.done[k].load(), 1) << "item " << k << " with " << asked << " helpers";
        }
    }
}

// Asking again for the open job adds helpers up to the new count (never takes any back); another job gets
// none until the first has ended.
TEST(ScanHelpers, MoreHelpersForTheOpenJobAndNoneForASecond) {
    ScanHelpers helpers;
    CountingJob first(10000), second(10);
    ASSERT_EQ(helpers.begin(first, 2), 2);
    EXPECT_EQ(helpers.begin(first, 1), 2);
    EXPECT_EQ(helpers.begin(first, 4), 4);
    EXPECT_EQ(helpers.begin(second, 2), 0);
    first.work();
    helpers.end();
    EXPECT_LE(first.workers.load(), 5);
    for (int k = 0; k < 10000; ++k)
        ASSERT_EQ(first.done[k].load(), 1);
    EXPECT_EQ(second.workers.load(), 0);
    EXPECT_EQ(helpers.begin(second, 2), 2);
    second.work();
    helpers.end();
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(second.done[k].load(), 1);
}

} // namespace
