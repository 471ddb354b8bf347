// depth_buffer.h - a raster's depth buffer: width x height depths (larger is nearer, 0 where nothing was
// drawn), and what the scans know of its depths (depth_tiles.h). The forms without a raster are the
// snapshot's.
//
// The buffer is replaced by zbAllocateDepthBuffer (zbInit calls it) and cleared by zbClearPicture (batch.h).
// Before it is released, the scans passed on to helper threads are finished (zbSettleScans); whatever
// lowers a depth forgets what the tiles knew.
#pragma once

#include <cstdint>

#include "zbuffer/raster.h"
#include "zbuffer/raster_types.h"

extern std::uint32_t*& zbDepthBuffer; // the snapshot's: prjWidth x prjHeight depths, row by row; null: none

// Releases the buffer, then allocates a zeroed one for the raster's width x height; false (and none) when a
// size is not positive, the pixel count does not fit an int, or the allocation fails.
bool zbAllocateDepthBuffer(ZbRaster& r);
void zbReleaseDepthBuffer(ZbRaster& r);            // none any more
inline bool zbDepthBufferFits(const ZbRaster& r) { // a buffer exists for the raster's current size
    return r.depth && r.depthWidth == r.width && r.depthHeight == r.height;
}
// The buffer as a target drawn on through the raster's canvas calls (depth null while none fits the raster).
ZbScanTarget zbBufferTarget(const ZbRaster& r);
// The same, drawing straight into the canvas's image unless a trace watches the canvas calls.
ZbScanTarget zbDrawingTarget(ZbRaster& r);
// The canvas the raster's pixels go to: its own, or the active one.
Canvas2D* zbRasterCanvas(const ZbRaster& r);
void zbForgetDepths(ZbRaster& r); // the depths were lowered (a clear): the tiles know nothing any more

// The same for the snapshot's raster.
bool zbAllocateDepthBuffer();
void zbReleaseDepthBuffer();
bool zbDepthBufferFits();
ZbScanTarget zbBufferTarget();
