// view_picture.cpp - a model drawn headless in one of the viewer's views (see view_picture.h).
#include "tools/view_picture.h"

#include <new>

#include "glview/model_loading.h"
#include "model/model_list.h"
#include "picture/model_picture.h"
#include "snapshot/snapshot_readback.h"
#include "toolkit/toolkit.h"
#include "vgl/VglCamera.h"
#include "vgl/VglOffscreenCanvas.h"
#include "vgl/vgl_api.h"

namespace {

// The model in the view on the canvas, once the model is loaded.
ViewPictureFault drawView(VglOffscreenCanvas* canvas, ViewCommand view, int width, int height,
                          std::vector<std::uint32_t>& pixels) {
    ViewPictureFault fault;
    view(canvas);
    canvas->RunIdle();  // a deferred redraw of the view command
    vgl_redraw(canvas); // the view's matrices current, as after the viewer's last redraw
    SnapshotCamera camera{};
    if (!snapshotCameraFromGL(camera)) {
        fault = {ModelFaultKind::Data, "the view's camera cannot be read back"};
        return fault;
    }
    try {
        pixels.assign(static_cast<std::size_t>(width) * height, 0);
    } catch (const std::bad_alloc&) {
        pixels = {};
    }
    if (pixels.empty() || !renderModelPicture(camera, width, height, pixels.data(), tkDrawingThreads()))
        fault = {ModelFaultKind::Memory, "no memory for a picture of that size"};
    return fault;
}

} // namespace

ViewPictureFault renderViewPicture(FILE* stream, ViewCommand view, int width, int height,
                                   std::vector<std::uint32_t>& pixels) {
    auto* canvas = new VglOffscreenCanvas(new VglCamera, width, height);
    vgl_install_default_handlers(canvas);
    ViewPictureFault fault;
    if (!canvas->Ok()) {
        fault = {ModelFaultKind::Data, "no off-screen OpenGL context (OSMesa)"};
    } else {
        fault = loadModel(stream, canvas);
        if (fault.ok() && !modelHead) fault = {ModelFaultKind::Data, MODEL_HAS_NO_PRIMITIVES};
        if (fault.ok()) fault = drawView(canvas, view, width, height, pixels);
    }
    clearModel();
    vgl_canvas_destroy(canvas);
    return fault;
}
