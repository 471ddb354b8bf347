// depth_buffer.cpp - a raster's depth buffer (see depth_buffer.h).
#include "zbuffer/depth_buffer.h"

#include <cstdlib>

#include "canvas2d/canvas2d.h"
#include "zbuffer/depth_tiles.h"
#include "zbuffer/batch.h"

// Manages the life of a raster's depth array and describes it, with the canvas's pixels, as a
// target for the scans. Allocation releases the old buffer first, so a failed call leaves none.
// Targets are built afresh from the raster's current fields, so one must not be kept across a
// reallocation.
std::uint32_t*& zbDepthBuffer = zbSnapshotRasterValue.depth;

void zbReleaseDepthBuffer(ZbRaster& r) {
    zbSettleScans(); // nothing passed on to be scanned still draws into it
    std::free(r.depth);
    r.depth = nullptr;
    // Zeroed before zbForgetDepths, which sizes the tiles from these two fields.
    r.depthWidth = r.depthHeight = 0;
    zbForgetDepths(r);
}

bool zbAllocateDepthBuffer(ZbRaster& r) {
    zbReleaseDepthBuffer(r);
    // Widened before multiplying: 65536 x 65536 gives 4294967296 and is refused, where an int
    // product would overflow.
    const long long pixels = static_cast<long long>(r.width) * r.height;
    if (r.width <= 0 || r.height <= 0 || pixels > 0x7FFFFFFF) return false; // no raster, or too many pixels
    r.depth =
        static_cast<std::uint32_t*>(std::calloc(static_cast<std::size_t>(pixels), sizeof(std::uint32_t)));
    if (!r.depth) return false;
    r.depthWidth = r.width;
    r.depthHeight = r.height;
    zbForgetDepths(r);
    return true;
}

Canvas2D* zbRasterCanvas(const ZbRaster& r) {
    return r.canvas ? r.canvas : c2dActiveCanvas;
}

ZbScanTarget zbBufferTarget(const ZbRaster& r) {
    ZbScanTarget target{nullptr, 0, 0, nullptr, 0, 0};
    // If the raster's size changed without a new allocation, depth stays null and the sizes 0.
    if (zbDepthBufferFits(r)) target = ZbScanTarget{r.depth, r.depthWidth, r.depthHeight, nullptr, 0, 0};
    target.subpixelBits = r.subpixelBits;
    return target;
}

ZbScanTarget zbDrawingTarget(ZbRaster& r) {
    ZbScanTarget target = zbBufferTarget(r);
    const Canvas2D* canvas = zbRasterCanvas(r);
    // Under a trace image stays null, which makes zbBeginBatch use one thread.
    if (target.depth && canvas && !canvas->trace) {
        target.image = canvas->pixels;
        target.imageWidth = canvas->width;
        target.imageHeight = canvas->height;
    }
    return target;
}

void zbForgetDepths(ZbRaster& r) {
    r.tiles.reset(r.depthWidth, r.depthHeight);
}

bool zbAllocateDepthBuffer() {
    return zbAllocateDepthBuffer(zbSnapshotRaster());
}
void zbReleaseDepthBuffer() {
    zbReleaseDepthBuffer(zbSnapshotRaster());
}
bool zbDepthBufferFits() {
    return zbDepthBufferFits(zbSnapshotRaster());
}
ZbScanTarget zbBufferTarget() {
    return zbBufferTarget(zbSnapshotRaster());
}
