// The scan helper does every job handed to it exactly once, whether its thread gets to it first or the
// caller takes it back, and a job is done when settle() returns.
#include <atomic>

#include <gtest/gtest.h>

#include "zbuffer/scan_helper.h"

namespace {

TEST(ScanHelper, EveryJobIsDoneOnceBeforeSettleReturns) {
    ScanHelper helper;
    ZbScanScratch scratch;
    std::atomic<int> done{0};
    for (int i = 0; i < 2000; ++i) {
        ASSERT_TRUE(helper.give([&done](ZbScanScratch&) { done.fetch_add(1); }, scratch));
        if (i % 3 == 0) { // now and then the caller settles at once (the job may not have begun)
            helper.settle(scratch);
            ASSERT_EQ(done.load(), i + 1);
        }
    }
    helper.settle(scratch);
    EXPECT_EQ(done.load(), 2000);
    helper.give([&done](ZbScanScratch&) { done.fetch_add(1); }, scratch);
    helper.stop(); // a job given last is done before the thread ends
    EXPECT_EQ(done.load(), 2001);
}

} // namespace
