// snapshot_window.cpp - the snapshot window (see snapshot_window.h).
#include "snapshot/snapshot_window.h"

#include <GL/gl.h>

#include <cstdio>

#include "canvas2d/canvas2d_tk.h"
#include "model/model_list.h"
#include "picture/model_drawing.h"
#include "picture/model_picture.h"
#include "snapshot/snapshot_readback.h"
#include "snapshot/snapshot_save.h"
#include "toolkit/tk_keys.h"
#include "toolkit/toolkit.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"

TkElement* snapshotDialog = nullptr;
Canvas2D* snapshotCdCanvas = nullptr;

namespace {

const char* const kRedrawName = "Prj::DspZbufferCanvas";
const char* const kKeyName = "Prj::ZbufferKey";

char rasterSize[32]; // the canvas's "RASTERSIZE", "WxH"
int snapshotWidth = 0, snapshotHeight = 0;

} // namespace

void closeSnapshot() {
    if (snapshotCdCanvas) c2dKill(snapshotCdCanvas);
    if (snapshotDialog) tkDestroy(snapshotDialog);
    snapshotCdCanvas = nullptr;
    snapshotDialog = nullptr;
}

void openSnapshot(TkElement* beside) {
    if (!modelHead) return; // nothing to draw
    closeSnapshot();
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    snapshotWidth = prjWidth = viewport[2];
    snapshotHeight = prjHeight = viewport[3];
    if (!zbInit()) return; // no raster of that size

    tkSetFunction(kRedrawName, onSnapshotRedraw);
    TkElement* canvas = tkCanvas(kRedrawName);
    std::snprintf(rasterSize, sizeof rasterSize, "%dx%d", snapshotWidth, snapshotHeight);
    tkSetAttribute(canvas, "RASTERSIZE", rasterSize);
    tkSetAttribute(canvas, "SCROLLBAR", "NO");
    snapshotDialog = tkDialog(canvas);
    tkSetAttribute(snapshotDialog, "MAXBOX", "NO");
    tkSetAttribute(snapshotDialog, "MINBOX", "NO");
    tkSetAttribute(snapshotDialog, "RESIZE", "NO");
    tkSetAttribute(snapshotDialog, "TITLE", "Zbuffer Snap Shot");
    tkSetFunction(kKeyName, onSnapshotKey);
    tkSetAttribute(snapshotDialog, "K_ANY", kKeyName);
    tkMap(snapshotDialog);
    snapshotCdCanvas = c2dCreateOnToolkitCanvas(canvas);
    tkShowBeside(snapshotDialog, beside);
}

bool (*snapshotMayQuit)() = nullptr;

int onSnapshotKey(TkElement*, int key) {
    if (key == tkCtrl('Q')) // the main loop ends, and the program with it
        return !snapshotMayQuit || snapshotMayQuit() ? TK_CLOSE : TK_DEFAULT;
    if (key == TK_K_ESC) closeSnapshot(); // as its close button does, and released at once
    if (key == tkCtrl('S')) saveSnapshotPicture(snapshotCdCanvas);
    return TK_DEFAULT;
}

int onSnapshotRedraw(TkElement*) {
    if (snapshotCdCanvas) renderSnapshot();
    return TK_DEFAULT;
}

void renderSnapshot() {
    c2dActivate(snapshotCdCanvas);
    int width = 0, height = 0;
    c2dGetSize(&width, &height);
    c2dBackground(PICTURE_BACKGROUND);
    c2dClear();
    // A fresh depth buffer for every picture: depths of an earlier camera must not hide this one's facets.
    prjWidth = snapshotWidth;
    prjHeight = snapshotHeight;
    if (!zbInit()) return;
    SnapshotCamera camera{};
    if (!snapshotCameraFromGL(camera)) return; // a singular model-view: nothing can be seen
    loadSnapshotCamera(camera);
    drawModelZbuffer(nullptr, false, tkDrawingThreads()); // more threads only beside idle processors
}
