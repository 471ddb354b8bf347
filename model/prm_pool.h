// prm_pool.h - storage for primitives: large blocks cut into equal slots, reused after deletion.
//
// A model holds up to millions of small primitives that are created one after another and deleted all at
// once, so they are carved from 2 MiB blocks (huge pages where the system offers them: one page fault per
// block instead of one per 4 KiB) with a free list per slot size. Blocks are kept for the next model. Sizes
// above PrmPool::MAX_SLOT go to the general allocator. Under AddressSanitizer primitives use the general
// allocator, so that a stale pointer to a deleted primitive is still caught.
#pragma once

#include <cstddef>

namespace PrmPool {

constexpr std::size_t MAX_SLOT = 256;   // bytes; larger objects are not pooled
constexpr std::size_t BLOCK = 2u << 20; // bytes per block

void* allocate(std::size_t size);        // a slot of at least size bytes, aligned to 8; never null
void release(void* p, std::size_t size); // gives back a slot from allocate(size)
std::size_t blockCount();                // blocks held, taken from the system

// Makes sure that a few blocks (at most READY) stand ready, taken from the system and their pages touched,
// so that allocate, which takes them first, does not wait for fresh pages. The calls that may be made on
// other threads than allocate's: a reader's helpers make the blocks the primitives will fill, and the
// reader gives back what its model did not take.
constexpr std::size_t READY = 2;
void prepareBlocks();
void releaseReadyBlocks(); // the blocks that stand ready, back to the system

} // namespace PrmPool
