// queue_scan.h - scanning a queue of raster polygons onto the picture (internal to the batches, batch.h).
#pragma once

#include "zbuffer/polygon_queue.h"
#include "zbuffer/polygon_scan.h"
#include "zbuffer/raster_types.h"

// Scans the queue's polygons, in order, on rows lo .. hi; a block of polygons (PolygonQueue::BLOCK) that
// reaches none of those rows is passed over whole. With target.tiles, a polygon that the tiles show hidden
// on those rows is passed over; the tiles are asked only when the rows begin and end on tile rows.
void zbScanQueue(const PolygonQueue& queue, const ZbScanTarget& target, int lo, int hi,
                 ZbScanScratch& scratch);
