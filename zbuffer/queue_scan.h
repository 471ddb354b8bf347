// queue_scan.h - scanning a queue of raster polygons onto the picture (internal to the batches, batch.h).
#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

#include "zbuffer/polygon_queue.h"
#include "zbuffer/polygon_scan.h"
#include "zbuffer/raster_types.h"

// A queue's polygons from one of them to the end: the index of that polygon and of its first vertex.
struct ZbQueuePart {
    const PolygonQueue* queue;
    std::size_t entry = 0, vertex = 0;
    bool empty() const { return entry >= queue->size(); }
};

// Scans the part's polygons, in order, on rows lo .. hi. With target.tiles, a polygon that the tiles show
// hidden on those rows is passed over; the tiles are asked only when the rows begin and end on tile rows.
// With stop, *stop is looked at before the first polygon and every few polygons after, and once it is set
// the scan ends early. Returns what is left of the part: empty when every polygon was scanned.
ZbQueuePart zbScanQueue(const ZbQueuePart& part, const ZbScanTarget& target, int lo, int hi,
                        ZbScanScratch& scratch, const std::atomic<bool>* stop = nullptr);
inline void zbScanQueue(const PolygonQueue& queue, const ZbScanTarget& target, int lo, int hi,
                        ZbScanScratch& scratch) {
    zbScanQueue(ZbQueuePart{&queue}, target, lo, hi, scratch);
}

// Cuts rows 0 .. height - 1 into at most slabs slabs of consecutive rows with about equal shares of the
// parts' work (estimated from each polygon's rows and width): slab k is rows bounds[k] .. bounds[k + 1] - 1,
// bounds[0] = 0, and every slab begins on a tile row (a multiple of DepthTiles::TILE_ROWS). Returns the
// number of slabs: 1 (all rows) when the work is below minWork.
int zbSplitRows(const ZbQueuePart* parts, int partCount, int height, long long minWork, int slabs,
                int* bounds);
