// polygon_queue.h - polygons waiting to be scanned: colour and raster vertices, in the order they came.
//
// A batch (batch.h) gathers the polygons that passed the clip test into queues, one per thread that
// gathers, and scans them at its end. Only polygons that can cover a pixel (zbMayCover) are worth queueing.
// A queue keeps its storage when cleared, so a picture drawn again allocates nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "zbuffer/polygon_scan.h"

class PolygonQueue {
public:
    struct Entry {
        long color;        // packed 0x00RRGGBB
        int count;         // vertices
        int ymin, ymax;    // rows the vertices reach
        std::size_t first; // index of the first vertex in vertices()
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
