// model_picture.cpp - headless rendering of the model (see model_picture.h).
#include "picture/model_picture.h"

#include <cmath>
#include <vector>

#include "canvas2d/canvas2d.h"
#include "model/model_list.h"
#include "picture/model_drawing.h"
#include "zbuffer/prm_facets.h"
#include "zbuffer/rasterizer.h"

// The z range takes in the base plane and reaches at least extent.size: lowest -2, highest 4 and
// size 10 give -2 to 10.
void modelPictureBox(const ModelExtent& extent, double boxMin[3], double boxMax[3]) {
    boxMin[0] = extent.xmin;
    boxMax[0] = extent.xmax;
    boxMin[1] = extent.ymin;
    boxMax[1] = extent.ymax;
    boxMin[2] = std::fmin(0.0, extent.lowest);
    boxMax[2] = std::fmax(extent.size, extent.highest);
}

SnapshotCamera fitModelCamera(const double viewDir[3], bool perspective, double fovyDegrees, int width,
                              int height) {
    ModelExtent extent;
    double box[2][3] = {{0, 0, 0}, {1, 1, 1}};
    // When the extent has a fault, the unit cube stays, so the camera still has a box to fit.
    if (!modelExtentFault(extent)) modelPictureBox(extent, box[0], box[1]);
    return fitSnapshotCamera(box[0], box[1], viewDir, perspective, fovyDegrees, double(width) / height);
}

std::uint64_t pictureHash(const std::uint32_t* words, std::size_t count) {
    std::uint64_t h = FNV_OFFSET_BASIS;
    for (std::size_t i = 0; i < count; ++i) {
        for (int b = 0; b < 4; ++b) {
            // Bytes are taken by shifts, lowest first, so the hash does not depend on the
            // machine's byte order; no words at all give the offset basis.
            h ^= (words[i] >> (8 * b)) & 0xFFu;
            h *= FNV_PRIME;
        }
    }
    return h;
}

int renderModelPicture(ZbRaster& raster, const SnapshotCamera& camera, int width, int height,
                       std::uint32_t* pixels, int threads) {
    raster.width = width;
    raster.height = height;
    if (!zbInit(raster)) return 0;
    Canvas2D* canvas = c2dCreate(pixels, width, height);
    if (!canvas) return 0;
    // The background and clear calls act on the active canvas, so the new one is active just for
    // them and the caller's is then put back.
    Canvas2D* previous = c2dActivate(canvas);
    c2dBackground(PICTURE_BACKGROUND);
    c2dClear();
    c2dActivate(previous);
    raster.canvas = canvas;
    loadSnapshotCamera(raster, camera);
    const bool drawn = drawModelZbuffer(raster, zbDrawPrmFacets, nullptr, false, threads);
    // The raster may be the caller's and outlive this call, so it must not keep a pointer to the
    // canvas destroyed next.
    raster.canvas = nullptr;
    c2dKill(canvas);
    // On 0 from here the pixels have already been cleared and may hold part of the picture.
    return drawn ? 1 : 0;
}

int renderModelPicture(const SnapshotCamera& camera, int width, int height, std::uint32_t* pixels,
                       int threads) {
    ZbRaster raster;
    return renderModelPicture(raster, camera, width, height, pixels, threads);
}
