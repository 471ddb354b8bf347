// The primitive pool: slots are aligned, distinct, reused after release, and large sizes bypass it.
#include "model/prm_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace {

// Drives PrmPool through its static calls, taking slots, writing to them or comparing their
// addresses, and releasing them with a size. The pool's state is shared and outlives a case, so
// block counts are compared with one read earlier in the same case, not with fixed numbers.
TEST(PrmPoolTest, SlotsAreAlignedDistinctAndWritable) {
    std::vector<void*> slots;
    for (int i = 0; i < 1000; ++i) {
        void* p = PrmPool::allocate(72);
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u);
        std::memset(p, i & 0xFF, 72);
        slots.push_back(p);
    }
    EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), slots.size());
    // Byte 71 is the last of the slot, so a neighbour's later fill running over it shows up; slot
    // 257 must hold 1.
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned char*>(slots[i])[71], i & 0xFF) << "slot " << i << " was overwritten";
    }
    for (void* p : slots)
        PrmPool::release(p, 72);
}

TEST(PrmPoolTest, ReleasedSlotsAreReusedBeforeNewBlocks) {
    std::vector<void*> first;
    for (int i = 0; i < 100000; ++i)
        first.push_back(PrmPool::allocate(112)); // more than one block
    const std::size_t blocks = PrmPool::blockCount();
    for (void* p : first)
        PrmPool::release(p, 112);
    std::set<void*> reused;
    for (int i = 0; i < 100000; ++i)
        reused.insert(PrmPool::allocate(112));
    EXPECT_EQ(PrmPool::blockCount(), blocks);
    // Equal sets mean that each released slot came back exactly once and no other address was
    // handed out.
    EXPECT_EQ(reused, std::set<void*>(first.begin(), first.end()));
    for (void* p : reused)
        PrmPool::release(p, 112);
}

TEST(PrmPoolTest, SizesShareAClassOnlyWithinEightBytes) {
    void* a = PrmPool::allocate(72);
    PrmPool::release(a, 72);
    // The slot released last must come out first, even when other 72-byte slots are free.
    EXPECT_EQ(PrmPool::allocate(70), a); // 65 to 72 bytes all take 72-byte slots
    void* b = PrmPool::allocate(80);
    EXPECT_NE(b, a);
    // Releasing with 70 instead of 72 reaches the same class.
    PrmPool::release(a, 70);
    PrmPool::release(b, 80);
}

TEST(PrmPoolTest, LargeObjectsUseTheGeneralAllocator) {
    const std::size_t blocks = PrmPool::blockCount();
    void* p = PrmPool::allocate(PrmPool::MAX_SLOT + 1);
    // Touches the full size, one byte past the largest pooled slot.
    std::memset(p, 0, PrmPool::MAX_SLOT + 1);
    PrmPool::release(p, PrmPool::MAX_SLOT + 1);
    EXPECT_EQ(PrmPool::blockCount(), blocks);
}

TEST(PrmPoolTest, PreparedBlocksAreTakenBeforeNewOnes) {
    std::thread([] { PrmPool::prepareBlocks(); }).join(); // as a reader's helper does
    const std::size_t blocks = PrmPool::blockCount();
    constexpr std::size_t SIZE = 200; // a size no other case takes: its slots come from blocks alone
    std::vector<void*> slots;
    // Whole slots per block times READY - 1 blocks, so one block stays ready.
    for (std::size_t i = 0; i < (PrmPool::READY - 1) * (PrmPool::BLOCK / SIZE); ++i)
        slots.push_back(PrmPool::allocate(SIZE));
    EXPECT_EQ(PrmPool::blockCount(), blocks) << "the ready blocks were not taken";
    std::thread([] { PrmPool::prepareBlocks(); }).join();
    EXPECT_EQ(PrmPool::blockCount(), blocks + PrmPool::READY - 1) << "the ready blocks were not made up";
    PrmPool::prepareBlocks();
    EXPECT_EQ(PrmPool::blockCount(), blocks + PrmPool::READY - 1) << "more than READY blocks stand ready";
    PrmPool::releaseReadyBlocks();
    // With READY 3 and blocks 10, the count goes 10, 12, 12, then 9: all three ready blocks leave,
    // including the one left from the first batch.
    EXPECT_EQ(PrmPool::blockCount(), blocks - 1) << "the ready blocks were not given back";
    std::memset(slots.back(), 1, SIZE); // the blocks in use stay
    for (void* p : slots)
        PrmPool::release(p, SIZE);
}

} // namespace
