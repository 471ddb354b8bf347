// prm_pool.cpp - slot storage for primitives (see prm_pool.h).
#include "model/prm_pool.h"

#include <cstdlib>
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
std::size_t blocks = 0;

char* newBlock() {
    void* block = std::aligned_alloc(PrmPool::BLOCK, PrmPool::BLOCK);
    if (!block) throw std::bad_alloc();
    madvise(block, PrmPool::BLOCK, MADV_HUGEPAGE); // a hint; without huge pages the block still works
    ++blocks;
    return static_cast<char*>(block);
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
