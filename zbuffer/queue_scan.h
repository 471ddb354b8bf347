// queue_scan.h - scanning a queue of raster polygons onto the picture (internal to the batches, batch.h).
#pragma once

#include <vector>

#include "zbuffer/polygon_queue.h"
#include "zbuffer/polygon_scan.h"

// Edge table and crossings of one scanning thread, kept between pictures.
struct ZbScanScratch {
    std::vector<EdgeRecord> edges;
    std::vector<Crossing> crossings;
};

// Where queued polygons are drawn: the depth buffer (depth null while none fits the raster), and the active
// canvas's image unless a trace watches the canvas calls (image null: through the canvas, in order).
ZbScanTarget zbDrawingTarget();

// Scans the queue's polygons, in order, on rows lo .. hi. With target.tiles, a polygon that the tiles show
// hidden on those rows is passed over; the tiles are asked only when the rows begin and end on tile rows.
void zbScanQueue(const PolygonQueue& queue, const ZbScanTarget& target, int lo, int hi,
                 ZbScanScratch& scratch);

// Cuts rows 0 .. height - 1 into at most slabs slabs of consecutive rows with about equal shares of the
// queue's work (estimated from each polygon's rows and width): slab k is rows bounds[k] .. bounds[k + 1] - 1,
// bounds[0] = 0, and every slab begins on a tile row (a multiple of DepthTiles::TILE_ROWS). Returns the
// number of slabs: 1 (all rows) when the work is below minWork.
int zbSplitRows(const PolygonQueue& queue, int height, long long minWork, int slabs, int* bounds);
