// model_picture.cpp - headless rendering of the model (see model_picture.h).
#include "zbuffer/model_picture.h"

#include <cmath>
#include <vector>

#include "model/model_list.h"
#include "model/prm.h"
#include "zbuffer/batch.h"
#include "zbuffer/canvas2d.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"

void modelPictureBox(const ModelExtent& extent, double boxMin[3], double boxMax[3]) {
    boxMin[0] = extent.xmin;
    boxMax[0] = extent.xmax;
    boxMin[1] = extent.ymin;
    boxMax[1] = extent.ymax;
    boxMin[2] = std::fmin(0.0, extent.lowest);
    boxMax[2] = std::fmax(extent.size, extent.highest);
}

namespace {

// Every STRIDE-th primitive of the model list, so that a chunk of the list is found without a walk from the
// front (and without an array of every primitive); kept between pictures.
constexpr std::size_t STRIDE = 64;
std::vector<Prm*> landmarks;

// user: the address of the primitive left out (a null one: none).
void drawPrimitives(void* user, std::size_t from, std::size_t to) {
    const Prm* leftOut = *static_cast<const Prm* const*>(user);
    Prm* p = landmarks[from / STRIDE];
    for (std::size_t i = from - from % STRIDE; i < from; ++i)
        p = p->next;
    for (std::size_t i = from; i < to; ++i, p = p->next)
        if (p != leftOut) p->drawSolidZbuffer();
}

} // namespace

void drawModelZbuffer(const Prm* leftOut) {
    Prm* p = modelHead;
    if (!p) return;
    landmarks.clear();
    std::size_t count = 0;
    do {
        if (count++ % STRIDE == 0) landmarks.push_back(p);
        p = p->next;
    } while (p != modelHead);
    zbDrawChunked(count, drawPrimitives, &leftOut);
}

SnapshotCamera fitModelCamera(const double viewDir[3], bool perspective, double fovyDegrees, int width,
                              int height) {
    ModelExtent extent;
    double box[2][3] = {{0, 0, 0}, {1, 1, 1}};
    if (!modelExtentFault(extent)) modelPictureBox(extent, box[0], box[1]);
    return fitSnapshotCamera(box[0], box[1], viewDir, perspective, fovyDegrees, double(width) / height);
}

std::uint64_t pictureHash(const std::uint32_t* words, std::size_t count) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < count; ++i) {
        for (int b = 0; b < 4; ++b) {
            h ^= (words[i] >> (8 * b)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
    return h;
}

int renderModelPicture(const SnapshotCamera& camera, int width, int height, std::uint32_t* pixels) {
    prjWidth = width;
    prjHeight = height;
    if (!zbInit()) return 0;
    Canvas2D* canvas = c2dCreate(pixels, width, height);
    if (!canvas) return 0;
    Canvas2D* previous = c2dActivate(canvas);
    c2dBackground(0xBFBFBF);
    c2dClear();
    loadSnapshotCamera(camera);
    drawModelZbuffer();
    c2dKill(canvas);
    c2dActivate(previous);
    return 1;
}
