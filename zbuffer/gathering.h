// gathering.h - the one way a polygon enters the queue of the batch or chunked drawing this thread gathers
// for (batch.h opens them; internal to the rasteriser: its polygon calls and the facets come through here).
//
// A polygon is written in place: zbSinkRoom gives room for its raster vertices in the queue this thread
// gathers into, or null when it gathers for none (the caller then draws the polygon at once); zbSinkCommit
// then queues what was written there, when it may cover a pixel (raster_rules.h), and passes a full queue
// on. Until the commit the queue is unchanged, so a polygon found not to be drawn is simply not committed.
#pragma once

#include "zbuffer/raster_types.h"

// While this thread gathers, room for up to PolygonQueue::SPARE vertices is always given (where the queue
// cannot grow, a place whose polygon is lost, and the drawing then reports the loss); for more, null.
bool zbSinkGathering();
ZbRasterVertex* zbSinkRoom(int count);
void zbSinkCommit(long color, int count, int subpixelBits); // the vertices' subpixel bits
