// polygon_queue.h - polygons waiting to be scanned: colour and raster vertices, in the order they came.
//
// Batches (batch.h) gather the polygons that passed the clip test into queues and scan them later. Each
// entry is followed in vertices() by its count vertices: a walk over the entries keeps a running index. A
// queue keeps its storage when cleared, so a picture drawn again allocates nothing.
//
// A polygon may be written in place: room(count) gives the place of its vertices, commit() queues what was
// written there. Until then the queue is unchanged, so a polygon found not to be drawn is left uncommitted.
//
// The entries are also taken in blocks of BLOCK: each block knows the rows its polygons reach and where its
// first polygon's vertices begin, so that a scan of a few rows passes over a block that misses them at once.
//
// A queue that cannot grow (no memory) loses the polygons that do not fit: room() then gives a spare place of
// SPARE vertices (null for more), whose polygon commit() does not queue, and lost() says so until clear().
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "zbuffer/raster_types.h"

class PolygonQueue {
public:
    struct Entry {
        std::uint32_t color; // packed 0x00RRGGBB
        std::int32_t count;  // vertices, at least 1
        std::int32_t ymin;   // lowest and highest row the vertices reach
        std::int32_t ymax;
        std::int32_t width; // columns between the leftmost and the rightmost vertex
    };

    static constexpr int SPARE = 64;
    static constexpr std::size_t BLOCK = 64;
    struct Block {
        std::int32_t ymin, ymax; // the rows its polygons reach
        std::size_t vertex;      // its first polygon's first vertex
    };

    void clear();
    // count >= 1; the vertices have subpixelBits of fraction
    void add(long color, const ZbRasterVertex* v, int count, int subpixelBits = 0);

    // Room for count vertices after the last polygon's (valid until the next call that changes the queue),
    // then the polygon written there queued: with its rows and width given, or worked out from its vertices.
    ZbRasterVertex* room(int count) {
        spareGiven_ = false;
        if (vertexCount_ + count > vertexRoom_ && !growVertices(vertexCount_ + count)) return spare(count);
        return vertices_.get() + vertexCount_;
    }
    // Where the last room() was given (for count vertices), without growing.
    ZbRasterVertex* written() { return spareGiven_ ? spare_ : vertices_.get() + vertexCount_; }
    void commit(long color, int count, int ymin, int ymax, int width) {
        if (spareGiven_ || (size_ == entryRoom_ && !growEntries())) return; // lost
        Block& block = blocks_[size_ / BLOCK];
        if (size_ % BLOCK == 0) {
            block = {ymin, ymax, vertexCount_};
        } else {
            block.ymin = ymin < block.ymin ? ymin : block.ymin;
            block.ymax = ymax > block.ymax ? ymax : block.ymax;
        }
        vertexCount_ += count;
        entries_[size_++] = {static_cast<std::uint32_t>(color), count, ymin, ymax, width};
        if (count > largest_) largest_ = count;
    }
    void commit(long color, int count, int subpixelBits);

    const Entry* begin() const { return entries_.get(); }
    const Entry* end() const { return entries_.get() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const ZbRasterVertex* vertices() const { return vertices_.get(); }
    std::size_t vertexCount() const { return vertexCount_; }
    const Block& block(std::size_t b) const {
        return blocks_[b];
    }                                             // entries b * BLOCK .. before (b + 1) * ...
    int largestCount() const { return largest_; } // vertices of the largest polygon queued
    bool lost() const { return lost_; }           // a polygon was lost since clear()

private:
    bool growEntries();                    // false (and lost) without the memory
    bool growVertices(std::size_t needed); // likewise
    ZbRasterVertex* spare(int count);      // the spare place, or null for too many vertices

    std::unique_ptr<Entry[]> entries_;
    std::unique_ptr<Block[]> blocks_; // entryRoom_ / BLOCK of them
    std::unique_ptr<ZbRasterVertex[]> vertices_;
    std::size_t size_ = 0, entryRoom_ = 0;
    std::size_t vertexCount_ = 0, vertexRoom_ = 0;
    int largest_ = 0;
    bool lost_ = false, spareGiven_ = false;
    ZbRasterVertex spare_[SPARE];
};
