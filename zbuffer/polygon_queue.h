// polygon_queue.h - polygons waiting to be scanned: colour and raster vertices, in the order they came.
//
// Batches (batch.h) gather the polygons that passed the clip test into queues and scan them later. Each
// entry is followed in vertices() by its count vertices: a walk over entries() keeps a running index. A
// queue keeps its storage when cleared, so a picture drawn again allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "zbuffer/polygon_scan.h"

class PolygonQueue {
public:
    struct Entry {
        std::uint32_t color; // packed 0x00RRGGBB
        std::int32_t count;  // vertices, at least 1
        std::int32_t ymin;   // lowest and highest row the vertices reach
        std::int32_t ymax;
        std::int32_t width; // columns between the leftmost and the rightmost vertex
    };

    void clear();
    void add(long color, const ZbRasterVertex* v, int count); // count >= 1
    const std::vector<Entry>& entries() const { return entries_; }
    const ZbRasterVertex* vertices() const { return vertices_.data(); }
    int largestCount() const { return largest_; } // vertices of the largest polygon queued

private:
    std::vector<Entry> entries_;
    std::vector<ZbRasterVertex> vertices_;
    int largest_ = 0;
};
