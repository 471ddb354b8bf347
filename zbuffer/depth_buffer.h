// depth_buffer.h - the raster's depth buffer: one for the process, of prjWidth x prjHeight depths (larger
// is nearer, 0 where nothing was drawn), and what the scans know of its depths (depth_tiles.h).
//
// The buffer is replaced by zbAllocateDepthBuffer (zbInit calls it) and cleared by zbClearPicture (batch.h).
// Before it is released, the second thread's scans into it are finished (scan_helper.h); whatever lowers a
// depth forgets what the tiles knew.
#pragma once

#include <cstdint>

#include "zbuffer/raster_types.h"

class DepthTiles;

extern std::uint32_t* zbDepthBuffer; // prjWidth x prjHeight depths, row by row from the bottom; null: none

// Releases the buffer, then allocates a zeroed one for prjWidth x prjHeight; false (and none) when a size is
// not positive, the pixel count does not fit an int, or the allocation fails.
bool zbAllocateDepthBuffer();
void zbReleaseDepthBuffer(); // none any more
bool zbDepthBufferFits();    // a buffer exists for the raster's current size
// The buffer as a target drawn on through the active canvas (depth null while none fits the raster).
ZbScanTarget zbBufferTarget();
// The same, drawing straight into the active canvas's image unless a trace watches the canvas calls.
ZbScanTarget zbDrawingTarget();
// What the scans know of the buffer's depths (the tiles of its size).
DepthTiles& zbDepthTiles();
void zbForgetDepths(); // the depths were lowered (a clear): the tiles know nothing any more
