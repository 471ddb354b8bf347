// model_picture.cpp - headless rendering of the model (see model_picture.h).
#include "zbuffer/model_picture.h"

#include <cmath>

#include "model/model_list.h"
#include "model/prm.h"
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

void drawModelZbuffer() {
    Prm* p = modelHead;
    if (!p) return;
    do {
        p->drawSolidZbuffer();
        p = p->next;
    } while (p != modelHead);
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
