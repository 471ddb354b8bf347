// polygon_queue.cpp - polygons waiting to be scanned (see polygon_queue.h).
#include "zbuffer/polygon_queue.h"

#include "zbuffer/raster_rules.h"

#include <algorithm>
#include <new>

void PolygonQueue::clear() {
    // Blocks need no reset: commit() overwrites a block's record when the block's first entry
    // arrives.
    size_ = 0;
    vertexCount_ = 0;
    largest_ = 0;
    lost_ = spareGiven_ = false;
}

bool PolygonQueue::growEntries() {
    const std::size_t room = entryRoom_ ? 2 * entryRoom_ : 1024; // a multiple of BLOCK
    std::unique_ptr<Entry[]> grown(new (std::nothrow) Entry[room]);
    std::unique_ptr<Block[]> grownBlocks(new (std::nothrow) Block[room / BLOCK]);
    // Both arrays are allocated before either is replaced, so a failure leaves the polygons
    // already queued intact.
    if (!grown || !grownBlocks) return !(lost_ = true);
    std::copy(entries_.get(), entries_.get() + size_, grown.get());
    // The count of blocks rounds up: 1024 entries fill (1024 + 63) / 64 = 16.
    std::copy(blocks_.get(), blocks_.get() + (size_ + BLOCK - 1) / BLOCK, grownBlocks.get());
    entries_ = std::move(grown);
    blocks_ = std::move(grownBlocks);
    entryRoom_ = room;
    return true;
}

bool PolygonQueue::growVertices(std::size_t needed) {
    std::size_t room = vertexRoom_ ? 2 * vertexRoom_ : 4096;
    // One doubling may not hold a large polygon: from 4096 with 10000 needed, room goes 8192, then
    // 16384.
    while (room < needed)
        room *= 2;
    std::unique_ptr<ZbRasterVertex[]> grown(new (std::nothrow) ZbRasterVertex[room]);
    if (!grown) return !(lost_ = true);
    std::copy(vertices_.get(), vertices_.get() + vertexCount_, grown.get());
    vertices_ = std::move(grown);
    vertexRoom_ = room;
    return true;
}

ZbRasterVertex* PolygonQueue::spare(int count) {
    // Set even when null is returned, so that a commit() which follows queues nothing.
    spareGiven_ = true;
    return count <= SPARE ? spare_ : nullptr;
}

// v must not point into this queue's own vertices, since room() may free them before the copy.
void PolygonQueue::add(long color, const ZbRasterVertex* v, int count, int subpixelBits) {
    ZbRasterVertex* place = room(count);
    if (!place) return; // lost
    std::copy(v, v + count, place);
    commit(color, count, subpixelBits);
}

// Must not follow a null room(): the bounds are read from the vertices at written().
void PolygonQueue::commit(long color, int count, int subpixelBits) {
    const ZbRasterBounds b = zbBoundsOf(written(), count, subpixelBits);
    commit(color, count, b.lo, b.hi, b.right - b.left);
}
