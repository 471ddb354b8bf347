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

// Scans the queue's polygons, in order, on rows lo .. hi.
void zbScanQueue(const PolygonQueue& queue, const ZbScanTarget& target, int lo, int hi,
                 ZbScanScratch& scratch);

// The row where an upper band should begin so that each band gets half of the queue's work (rows covered,
// summed over the polygons); 0 when the work is below minWork or cannot be split.
int zbSplitRow(const PolygonQueue& queue, int height, long long minWork);
