// depth_buffer.cpp - the raster's depth buffer (see depth_buffer.h).
#include "zbuffer/depth_buffer.h"

#include <cstdlib>

#include "canvas2d/canvas2d.h"
#include "zbuffer/depth_tiles.h"
#include "zbuffer/projection.h"
#include "zbuffer/scan_helper.h"

// Holds the process's one depth buffer and hands it to the scans as a target, together with the
// size it was allocated for. Both target functions compare that size with the raster's, so after a
// raster change they yield a null depth until a new buffer is allocated.
std::uint32_t* zbDepthBuffer = nullptr;

namespace {

int bufferWidth = 0; // size the buffer was allocated for
int bufferHeight = 0;
DepthTiles tiles;

} // namespace

void zbReleaseDepthBuffer() {
    ZbScanScratch scratch;
    zbHelperThread().settle(scratch); // nothing handed to the second thread still draws into it
    std::free(zbDepthBuffer);
    zbDepthBuffer = nullptr;
    bufferWidth = bufferHeight = 0;
    zbForgetDepths();
}

bool zbAllocateDepthBuffer() {
    zbReleaseDepthBuffer();
    // Widened before multiplying: 65536 x 65536 would overflow a 32-bit int, but here gives
    // 4294967296 and is refused below.
    const long long pixels = static_cast<long long>(prjWidth) * prjHeight;
    if (prjWidth <= 0 || prjHeight <= 0 || pixels > 0x7FFFFFFF) return false; // no raster, or too many pixels
    zbDepthBuffer =
        static_cast<std::uint32_t*>(std::calloc(static_cast<std::size_t>(pixels), sizeof(std::uint32_t)));
    if (!zbDepthBuffer) return false;
    bufferWidth = prjWidth;
    bufferHeight = prjHeight;
    // Needed again after the release, which reset the tiles to 0 x 0; the new size must be
    // recorded first.
    zbForgetDepths();
    return true;
}

bool zbDepthBufferFits() {
    return zbDepthBuffer && bufferWidth == prjWidth && bufferHeight == prjHeight;
}

ZbScanTarget zbBufferTarget() {
    return zbDepthBufferFits() ? ZbScanTarget{zbDepthBuffer, bufferWidth, bufferHeight, nullptr, 0, 0}
                               : ZbScanTarget{nullptr, 0, 0, nullptr, 0, 0};
}

ZbScanTarget zbDrawingTarget() {
    ZbScanTarget target = zbBufferTarget();
    const Canvas2D* canvas = c2dActiveCanvas;
    // Otherwise image stays null, which tells batch.cpp not to share scans between threads.
    if (target.depth && canvas && !canvas->trace) {
        target.image = canvas->pixels;
        target.imageWidth = canvas->width;
        target.imageHeight = canvas->height;
    }
    return target;
}

DepthTiles& zbDepthTiles() {
    return tiles;
}

void zbForgetDepths() {
    tiles.reset(bufferWidth, bufferHeight);
}
