// batch.h - many polygons drawn at once: gathered first, then scanned together, on both cores where that
// pays.
//
// Between zbBeginBatch and zbEndBatch, zbEndPolygon (rasterizer.h) and zbDrawFacet (facets.h) queue every
// polygon that passes the clip test and can cover a pixel, instead of scanning it. zbEndBatch scans the
// queued polygons in the order they came: all of part 0, then all of part 1. Since an equal depth wins and
// a later polygon overwrites an earlier one, that order is kept exactly: when there is enough to draw, two
// threads scan at once, each taking every polygon in order but filling only its own band of rows. The
// picture and the depth buffer are those of drawing each polygon at once.
//
// Parts let two threads gather at once (the model walk in model_picture.cpp): each names its part with
// zbCollectInto before it sends facets, and sends them only through zbDrawFacet; the polygon calls of
// rasterizer.h keep module state and belong to the thread that opened the batch. Pixels go straight into
// the active canvas's image; while a canvas trace watches, one thread scans through the canvas calls, in
// the order drawing at once makes them. The batch's threads are joined before zbEndBatch returns.
//
// Batches do not nest: zbBeginBatch inside an open batch only counts, and the matching last zbEndBatch
// draws. A batch whose raster changed (zbInit) before its end is dropped.
#pragma once

class PolygonQueue;

constexpr int ZB_BATCH_PARTS = 2;

void zbBeginBatch();          // opens a batch; this thread gathers into part 0
void zbCollectInto(int part); // this thread gathers into part (0 .. ZB_BATCH_PARTS - 1); -1: it stops
void zbEndBatch();            // scans every part in order and closes the batch
bool zbBatchWatched();        // a polygon observer or a canvas trace watches: gather on one thread only

PolygonQueue* zbCollectingQueue(); // the queue this thread gathers into, or null outside a batch
