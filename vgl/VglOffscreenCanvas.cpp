// VglOffscreenCanvas.cpp - the canvas on an off-screen OSMesa context (see VglOffscreenCanvas.h).
#include "vgl/VglOffscreenCanvas.h"

#include <GL/gl.h>

#include "vgl/VglNotifier.h"

namespace {

// A hub whose idle tasks only run when its canvas's owner asks: nothing to switch on or off.
class OffscreenNotifier : public VglNotifier {
public:
    OffscreenNotifier() : VglNotifier(nullptr) {}
    ~OffscreenNotifier() override { Shutdown(); }
    void IdleTaskAdded() override {}
    void IdleTaskRemoved() override {}
};

} // namespace

VglOffscreenCanvas::VglOffscreenCanvas(VglCamera* cam, int w, int h)
    : VglCanvas(cam, new OffscreenNotifier), width(w), height(h) {
    Reshape(); // the camera takes the canvas's aspect
}

VglOffscreenCanvas::~VglOffscreenCanvas() {
    VglNotifier* hub = notifier;
    SetNotifier(nullptr); // the queued redraw goes with the hub
    delete hub;
}

void VglOffscreenCanvas::RunIdle() {
    if (notifier) notifier->RunIdle();
}

void VglOffscreenCanvas::MakeCurrent() {
    context.MakeCurrent(1, 1);
}

bool VglOffscreenCanvas::IsContextCurrent() {
    return context.IsCurrent();
}

void VglOffscreenCanvas::SwapBuffers() {
    glFinish();
}
