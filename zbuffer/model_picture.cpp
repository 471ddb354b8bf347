// model_picture.cpp - headless rendering of the model (see model_picture.h).
#include "zbuffer/model_picture.h"

#include <system_error>
#include <thread>
#include <vector>

#include "model/model_list.h"
#include "model/prm.h"
#include "zbuffer/batch.h"
#include "zbuffer/canvas2d.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"

namespace {

// Below this many primitives a second gathering thread costs more than it saves.
constexpr std::size_t kTwoThreadPrimitives = 2000;

std::vector<Prm*> primitives; // the model list in order, kept between pictures

void drawRange(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        primitives[i]->drawSolidZbuffer();
}

// Gathers the first half of the primitives on a second thread into part 0 and the second half here into
// part 1; false when no thread could be started (nothing was gathered then).
bool gatherOnTwoThreads() {
    const std::size_t half = primitives.size() / 2;
    try {
        std::thread first([half] {
            zbCollectInto(0);
            drawRange(0, half);
            zbCollectInto(-1);
        });
        zbCollectInto(1);
        drawRange(half, primitives.size());
        first.join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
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
    zbBeginBatch();
    const bool shared =
        primitives.size() >= kTwoThreadPrimitives && !zbBatchWatched() && gatherOnTwoThreads();
    if (!shared) {
        zbCollectInto(0);
        drawRange(0, primitives.size());
    }
    zbEndBatch();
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
