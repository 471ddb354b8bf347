// batch.h - many polygons drawn at once: gathered first, then scanned together, on both cores where that
// pays.
//
// Between zbBeginBatch and zbEndBatch, zbEndPolygon (rasterizer.h) and zbDrawFacet (facets.h) queue every
// polygon that passes the clip test and can cover a pixel, instead of scanning it. A full queue is scanned
// by a second thread while the batch's thread goes on gathering; what it has not scanned when the next
// queue is full, and the last queue at zbEndBatch, by both threads at once, each taking every polygon in
// order but filling only its own bands of rows. The queues are drawn in the order the polygons came:
// since an equal depth wins and a later polygon overwrites an earlier one, that order is kept exactly. The
// picture and the depth buffer are those of drawing each polygon at once; they are complete at zbEndBatch,
// and until then a second thread may be writing them.
//
// A batch or a chunked drawing draws into the raster it is given (raster.h): its depth buffer, its tiles and
// its picture (the raster's canvas, or the active one).
//
// zbDrawChunked goes further for a long list of items (the model's primitives) that send their facets
// through zbDrawFacet only: two threads take turns at consecutive chunks of the list, each gathering its
// chunk's facets while the other draws, and drawing only when every earlier chunk is drawn.
//
// A second thread is used only where the caller asks for one (twoThreads: on a busy machine it would mostly
// wait for the scheduler, so a caller asks only while a processor is idle) and where there is enough work.
// Pixels go straight into the active canvas's image. While a canvas trace or a polygon observer watches,
// one thread does everything through the canvas calls, in the order drawing at once makes them. The second
// thread has finished before zbEndBatch and zbDrawChunked return. Batches do not nest: zbBeginBatch inside
// an open batch only counts, and the matching last zbEndBatch draws. A batch whose raster changed (zbInit)
// before its end is dropped.
#pragma once

#include <cstddef>

struct ZbRaster;

void zbBeginBatch(ZbRaster& r, bool twoThreads); // opens a batch on this thread, drawing into r
void zbBeginBatch(bool twoThreads);              // the same into the snapshot's raster
// Scans what the batch still holds and closes it; false when polygons were lost on the way (a queue that
// could not grow for want of memory): the picture is not complete.
bool zbEndBatch();

// Calls emit(user, from, to) for consecutive chunks of [0, count); the facets a chunk sends through
// zbDrawFacet are drawn after those of every earlier chunk. emit may run on another thread than the
// caller's, but never on two at once for the same chunk. False when polygons were lost (as zbEndBatch).
using ZbChunkEmitter = void (*)(void* user, std::size_t from, std::size_t to);
bool zbDrawChunked(ZbRaster& r, std::size_t count, ZbChunkEmitter emit, void* user, bool twoThreads);

// The raster's canvas takes its background colour and its depth buffer is zeroed, the two at once on two
// threads where that pays (twoThreads). Inside an open batch, once the second thread is done with its
// queue, the two are cleared on this thread.
void zbClearPicture(ZbRaster& r, bool twoThreads);
// For tests: a batch's queue is full, and passed on to be scanned, at this many polygons (0: the usual
// 65536). Short queues make the threads meet often, in the middle of each other's work.
void zbSetBatchQueueLength(std::size_t polygons);
