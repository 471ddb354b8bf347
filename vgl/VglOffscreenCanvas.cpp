// VglOffscreenCanvas.cpp - the canvas on an off-screen OSMesa context (see VglOffscreenCanvas.h).
#include "vgl/VglOffscreenCanvas.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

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
    const int attribs[] = {
        OSMESA_FORMAT, OSMESA_RGBA, OSMESA_DEPTH_BITS, 24, OSMESA_PROFILE, OSMESA_COMPAT_PROFILE, 0};
    context = OSMesaCreateContextAttribs(attribs, nullptr);
    Reshape(); // the camera takes the canvas's aspect
}

VglOffscreenCanvas::~VglOffscreenCanvas() {
    VglNotifier* hub = notifier;
    SetNotifier(nullptr); // the queued redraw goes with the hub
    delete hub;
    if (context) OSMesaDestroyContext(static_cast<OSMesaContext>(context));
}

void VglOffscreenCanvas::RunIdle() {
    if (notifier) notifier->RunIdle();
}

void VglOffscreenCanvas::MakeCurrent() {
    if (context) OSMesaMakeCurrent(static_cast<OSMesaContext>(context), pixel, GL_UNSIGNED_BYTE, 1, 1);
}

bool VglOffscreenCanvas::IsContextCurrent() {
    return context && OSMesaGetCurrentContext() == static_cast<OSMesaContext>(context);
}

void VglOffscreenCanvas::SwapBuffers() {
    glFinish();
}
