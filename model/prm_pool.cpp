// prm_pool.cpp - slot storage for primitives (see prm_pool.h).
#include "model/prm_pool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <sys/mman.h>

namespace {

constexpr std::size_t ALIGN = 8; // primitives hold pointers and doubles
constexpr std::size_t CLASSES = PrmPool::MAX_SLOT / ALIGN;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr; // slots given back
    char* cursor = nullptr;   // the unused rest of this class's current block
    char* end = nullptr;
};

SizeClass classes[CLASSES];
std::atomic<std::size_t> blocks{0};
std::mutex readyLock; // guards ready and readyCount
char* ready[PrmPool::READY];
std::size_t readyCount = 0;

// A block from the system, or null: mapped on its own, so that it takes no room of the allocator's heaps,
// whichever thread asks for it (a thread's heap would keep the pages around a block in use as well).
char* systemBlock() {
    constexpr std::size_t SPAN = 2 * PrmPool::BLOCK; // a block aligned to its size lies within
    void* mapped = mmap(nullptr, SPAN, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    char* const start = static_cast<char*>(mapped);
    const auto offset = reinterpret_cast<std::uintptr_t>(start) % PrmPool::BLOCK;
    char* const block = offset ? start + (PrmPool::BLOCK - offset) : start;
    if (block > start) munmap(start, static_cast<std::size_t>(block - start));
    if (block + PrmPool::BLOCK < start + SPAN)
        munmap(block + PrmPool::BLOCK, static_cast<std::size_t>(start + SPAN - (block + PrmPool::BLOCK)));
    madvise(block, PrmPool::BLOCK, MADV_HUGEPAGE); // a hint; without huge pages the block still works
    ++blocks;
    return block;
}

char* newBlock() {
    {
        const std::lock_guard<std::mutex> lock(readyLock);
        if (readyCount > 0) return ready[--readyCount];
    }
    char* block = systemBlock();
    if (!block) throw std::bad_alloc();
    return block;
}

} // namespace

void* PrmPool::allocate(std::size_t size) {
    if (size == 0 || size > MAX_SLOT) return ::operator new(size);
    SizeClass& c = classes[(size - 1) / ALIGN];
    if (FreeSlot* slot = c.free) {
        c.free = slot->next;
        return slot;
    }
    const std::size_t slotSize = ((size - 1) / ALIGN + 1) * ALIGN;
    if (static_cast<std::size_t>(c.end - c.cursor) < slotSize) {
        c.cursor = newBlock();
        c.end = c.cursor + BLOCK;
    }
    void* slot = c.cursor;
    c.cursor += slotSize;
    return slot;
}

void PrmPool::release(void* p, std::size_t size) {
    if (!p) return;
    if (size == 0 || size > MAX_SLOT) {
        ::operator delete(p);
        return;
    }
    SizeClass& c = classes[(size - 1) / ALIGN];
    FreeSlot* slot = static_cast<FreeSlot*>(p);
    slot->next = c.free;
    c.free = slot;
}

std::size_t PrmPool::blockCount() {
    return blocks;
}

void PrmPool::prepareBlocks() {
    for (;;) {
        {
            const std::lock_guard<std::mutex> lock(readyLock);
            if (readyCount >= READY) return;
        }
        volatile char* block = systemBlock();
        if (!block) return;
        for (std::size_t at = 0; at < BLOCK; at += 4096) // each page had now, a huge one at its first byte
            block[at] = 0;
        const std::lock_guard<std::mutex> lock(readyLock);
        if (readyCount >= READY) { // another thread filled the last place meanwhile
            munmap(const_cast<char*>(block), BLOCK);
            --blocks;
            return;
        }
        ready[readyCount++] = const_cast<char*>(block);
    }
}

void PrmPool::releaseReadyBlocks() {
    const std::lock_guard<std::mutex> lock(readyLock);
    for (; readyCount > 0; --blocks)
        munmap(ready[--readyCount], BLOCK);
}
