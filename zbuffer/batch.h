// batch.h - many polygons drawn at once: gathered first, then scanned together, on several threads where
// that pays.
//
// Between zbBeginBatch and zbEndBatch, zbEndPolygon (rasterizer.h) and zbDrawFacet (facets.h) queue every
// polygon that passes the clip test and can cover a pixel, instead of scanning it. A full queue is passed on
// to be scanned (band_scan.h) by helper threads, band of rows by band, while the batch's thread goes on
// gathering into the next; at zbEndBatch the batch's thread scans with them what is left. The queues are
// drawn in the order the polygons came: since an equal depth wins and a later polygon overwrites an earlier
// one, that order is kept exactly on every pixel. The picture and the depth buffer are those of drawing each
// polygon at once; they are complete at zbEndBatch, and until then a helper may be writing them.
//
// A batch or a chunked drawing draws into the raster it is given (raster.h): its depth buffer, its tiles and
// its picture (the raster's canvas, or the active one).
//
// zbDrawChunked goes further for a long list of items (the model's primitives) that send their facets
// through zbDrawFacet only: each thread takes the next chunk of the list and gathers its facets into a queue
// of its own, and scans the bands of the chunks gathered so far, in chunk order, whenever there is no chunk
// left or no room for one.
//
// threads is the most threads the drawing may use, its own included: on a busy machine a helper would mostly
// wait for the scheduler, so a caller asks only for as many as there are idle processors (1: none). Never
// more are used than the processors the process may run on, nor more than the work is worth. Pixels go
// straight into the active canvas's image. While a canvas trace or a polygon observer watches, one thread
// does everything through the canvas calls, in the order drawing at once makes them. The helpers have
// finished before zbEndBatch and zbDrawChunked return; a helper that cannot be had means fewer threads.
// Batches do not nest: zbBeginBatch inside an open batch only counts, and the matching last zbEndBatch
// draws. A batch whose raster changed (zbInit) before its end is dropped.
#pragma once

#include <cstddef>

struct ZbRaster;

void zbBeginBatch(ZbRaster& r, int threads); // opens a batch on this thread, drawing into r
void zbBeginBatch(int threads);              // the same into the snapshot's raster
// Scans what the batch still holds and closes it; false when polygons were lost on the way (a queue that
// could not grow for want of memory): the picture is not complete.
bool zbEndBatch();

// Calls emit(user, from, to) for consecutive chunks of [0, count); the facets a chunk sends through
// zbDrawFacet are drawn after those of every earlier chunk. emit may run on another thread than the
// caller's, but never on two at once for the same chunk. False when polygons were lost (as zbEndBatch).
using ZbChunkEmitter = void (*)(void* user, std::size_t from, std::size_t to);
bool zbDrawChunked(ZbRaster& r, std::size_t count, ZbChunkEmitter emit, void* user, int threads);

// The raster's canvas takes its background colour and its depth buffer is zeroed, in bands of rows on up to
// threads threads where that pays. Inside an open batch, once the queues passed on are scanned, the two are
// cleared on this thread.
void zbClearPicture(ZbRaster& r, int threads);
// The most threads a drawing may use: every processor the process may run on.
constexpr int ZB_ALL_THREADS = 1 << 16;
// Every queue passed on to be scanned is scanned (the depth buffer is about to be released).
void zbSettleScans();
// For tests: a batch's queue is full, and passed on to be scanned, at this many polygons (0: the usual
// 65536). Short queues make the threads meet often, in the middle of each other's work.
void zbSetBatchQueueLength(std::size_t polygons);
