// model_picture.cpp - headless rendering of the model (see model_picture.h).
#include "zbuffer/model_picture.h"

#include <vector>

#include "model/model_list.h"
#include "model/prm.h"
#include "zbuffer/batch.h"
#include "zbuffer/canvas2d.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"

namespace {

std::vector<Prm*> primitives; // the model list in order, kept between pictures

void drawPrimitives(void*, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        primitives[i]->drawSolidZbuffer();
}

} // namespace

void drawModelZbuffer() {
    Prm* p = modelHead;
    if (!p) return;
    primitives.clear();
    do {
        primitives.push_back(p);
        p = p->next;
    } while (p != modelHead);
    zbDrawChunked(primitives.size(), drawPrimitives, nullptr);
}

SnapshotCamera fitModelCamera(const double viewDir[3], bool perspective, double fovyDegrees, int width,
                              int height) {
    double box[2][3] = {{0, 0, 0}, {1, 1, 1}};
    modelBox(box[0][0], box[1][0], box[0][1], box[1][1]);
    double tallest = 0.0;
    if (Prm* p = modelHead) {
        do {
            if (p->height > tallest) tallest = p->height;
            p = p->next;
        } while (p != modelHead);
    }
    const double size =
        box[1][0] - box[0][0] > box[1][1] - box[0][1] ? box[1][0] - box[0][0] : box[1][1] - box[0][1];
    box[1][2] = tallest > size ? tallest : size;
    return fitSnapshotCamera(box[0], box[1], viewDir, perspective, fovyDegrees, double(width) / height);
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
