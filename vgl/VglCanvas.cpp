// VglCanvas.cpp - redraw sequence, deferred redraws, size changes and settings (see VglCanvas.h).
#include "vgl/VglCanvas.h"

#include <GL/gl.h>

#include <cmath>

#include "vgl/VglCamera.h"
#include "vgl/VglNotifier.h"
#include "vgl/VglSubCanvas.h"
#include "vgl/handlers/VglHandler.h"

namespace {

constexpr float kPi = 3.1415925f;

} // namespace

VglCanvas::VglCanvas(VglCamera* cam, VglNotifier* hub) : VglManipViewSurface(cam, hub) {}

// A redraw still queued must not reach a canvas that is gone.
VglCanvas::~VglCanvas() {
    // By now the subclass part is gone, so a queued Redraw would call the pure virtual
    // MakeCurrent. A subclass that deletes its hub first leaves notifier null here.
    if (notifier) notifier->RemoveIdle(RedrawTask, this);
}

// A null camera is accepted, and the drawing code tests for it. With a zero height the new camera
// keeps its own aspect, which avoids a division by zero.
void VglCanvas::SetCamera(VglCamera* newCamera) {
    if (newCamera && trackAspect) {
        const int h = GetHeight();
        if (h > 0) newCamera->SetAspect(static_cast<float>(GetWidth()) / static_cast<float>(h));
    }
    camera = newCamera;
}

void VglCanvas::GetViewport(int& x, int& y, int& width, int& height) {
    x = 0;
    y = 0;
    width = GetWidth();
    height = GetHeight();
}

// ---- Redraw ----------------------------------------------------------------------------------------------

void VglCanvas::Bracketed(VglRedrawFunc func, void* data) {
    // GL_VIEWPORT_BIT covers the viewport and depth range only; other GL state that func changes
    // carries over into the next step.
    glPushAttrib(GL_VIEWPORT_BIT);
    func(data);
    glPopAttrib();
}

// The settings must reach the camera before Load, which builds both matrices from them.
void VglCanvas::PrepareCamera() {
    if (physical) {
        const int h = GetHeight();
        if (trackAspect && h > 0) camera->SetAspect(static_cast<float>(GetWidth()) / static_cast<float>(h));
        // Twice the half angle atan(scaled height / (2 · distance)), in degrees. With height 1 and
        // distance 1, scale 1 gives about 53.1 and scale 2 gives 90.
        camera->SetAngle(std::atan2(physicalScale * screenHeight, 2.0f * viewerDistance) * 360.0f / kPi);
        camera->SetViewMatrix(screenMatrix);
        // The pan is a fraction of the window size: an offset of 0.5 on a screen 2 wide shifts the
        // window by a quarter of its width.
        camera->SetWindowPan(screenOffsetX / screenWidth, screenOffsetY / screenHeight);
    }
    camera->Load();
}

// eye is -1 for left, 1 for right and 0 for mono. A stereo redraw comes through here twice, so
// callbacks, RedrawHook and sub-canvases run once per eye, while BeginRedraw and EndRedraw run
// once per redraw.
void VglCanvas::DrawEye(int eye) {
    if (camera) {
        camera->SetStereoEye(eye);
        PrepareCamera();
    }
    if (preRedrawFunc) Bracketed(preRedrawFunc, preRedrawData);
    if (redrawFunc) Bracketed(redrawFunc, redrawData);
    if (notifier) {
        glPushAttrib(GL_VIEWPORT_BIT);
        notifier->RedrawHook();
        glPopAttrib();
    }
    // node->next is read after Draw returns, so a sub-canvas must stay in the list while it draws.
    for (auto* node = subCanvases.Head(); node; node = node->next)
        if (node->element->IsShown()) node->element->Draw(eye, GetWidth(), GetHeight());
    if (postRedrawFunc) Bracketed(postRedrawFunc, postRedrawData);
}

// Without a context of its own made current (a canvas not yet shown) nothing is drawn: the GL calls would
// otherwise land in whatever context was current, perhaps another canvas's.
void VglCanvas::Redraw() {
    MakeCurrent();
    if (!IsContextCurrent()) return;
    // Begun only after the context test, so that the early return cannot leave a BeginRedraw
    // without its EndRedraw.
    if (notifier) notifier->BeginRedraw();
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(0, 0, GetWidth(), GetHeight());
    if (stereo) {
        // Saves the draw buffer selection, which the two glDrawBuffer calls below change.
        glPushAttrib(GL_COLOR_BUFFER_BIT);
        glDrawBuffer(GL_BACK_LEFT);
        DrawEye(-1);
        glDrawBuffer(GL_BACK_RIGHT);
        DrawEye(1);
        glPopAttrib();
    } else {
        DrawEye(0);
    }
    // Of the two pops that follow, the first undoes viewport changes made in EndRedraw and the
    // second restores the viewport from before the redraw.
    glPushAttrib(GL_VIEWPORT_BIT);
    if (notifier) notifier->EndRedraw();
    glPopAttrib();
    glPopAttrib();
    SwapBuffers();
}

// The cast needs the void pointer to have been made from a VglCanvas pointer, as PostRedraw does.
void VglCanvas::RedrawTask(void* canvas) {
    static_cast<VglCanvas*>(canvas)->Redraw();
}

int VglCanvas::PostRedraw() {
    if (redrawRequestFunc) return redrawRequestFunc(redrawRequestData);
    // The destructor removes the task by this same function and data pair, so change both
    // together.
    return AddIdle(RedrawTask, this, VGL_IDLE_ONCE) ? 1 : 0;
}

// Runs func at once, without the hub's hooks, the redraw callbacks, the sub-canvases or a buffer
// swap. On a stereo canvas func runs twice.
void VglCanvas::DrawNow(VglDrawFunc func, void* data) {
    MakeCurrent();
    if (!func || !IsContextCurrent()) return;
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(0, 0, GetWidth(), GetHeight());
    if (stereo) {
        glPushAttrib(GL_COLOR_BUFFER_BIT);
        const GLenum buffers[2] = {GL_BACK_LEFT, GL_BACK_RIGHT};
        for (int i = 0; i < 2; ++i) {
            glDrawBuffer(buffers[i]);
            if (camera) {
                camera->SetStereoEye(i == 0 ? -1 : 1);
                PrepareCamera();
            }
            func(data);
        }
        glPopAttrib();
    } else {
        if (camera) PrepareCamera();
        func(data);
    }
    glPopAttrib();
}

void VglCanvas::WarpPointer(float x, float y) {
    if (notifier) notifier->SetPendingPointer(x, y);
}

// ---- Size change -----------------------------------------------------------------------------------------

void VglCanvas::Reshape() {
    MakeCurrent();
    const int w = GetWidth(), h = GetHeight();
    if (w < 1 || h < 1) return; // not laid out yet
    if (trackAspect && camera) camera->SetAspect(static_cast<float>(w) / static_cast<float>(h));
    if (reshapeFunc) {
        // Needed only for the callback, since Redraw sets the viewport itself.
        glViewport(0, 0, w, h);
        reshapeFunc(w, h, reshapeData);
    }
    for (auto* node = subCanvases.Head(); node; node = node->next)
        node->element->Reshape(w, h);
}

// ---- Handlers, sub-canvases and input callbacks ----------------------------------------------------------

bool VglCanvas::AddHandlerFirst(VglHandler* handler) {
    return AddHandler(handler, 0);
}

// Sub-canvases are appended but their handlers go in at position 0, so the two orders are
// opposite: adding A then B draws B after A, yet puts B's handler ahead of A's.
void VglCanvas::AddSubCanvas(VglSubCanvas* sub) {
    if (!sub) return;
    subCanvases.Append(sub);
    if (sub->GetHandler()) AddHandlerFirst(sub->GetHandler());
}

void VglCanvas::RemoveSubCanvas(VglSubCanvas* sub) {
    if (!sub) return;
    if (sub->GetHandler()) RemoveHandler(sub->GetHandler());
    subCanvases.Remove(sub);
}

void VglCanvas::RemoveAllSubCanvases() {
    // Restarts from the head because each pass removes that node; an override of RemoveSubCanvas
    // must also shrink the list, or this never ends.
    while (subCanvases.Head())
        RemoveSubCanvas(subCanvases.Head()->element);
}

// The input callbacks are held by the hub, not the canvas, so setting one without a hub has no
// effect.
void VglCanvas::SetKeyboardFunc(VglKeyboardFunc func, void* data) {
    if (notifier) notifier->SetKeyboardFunc(func, data);
}

void VglCanvas::SetMouseButtonFunc(VglMouseButtonFunc func, void* data) {
    if (notifier) notifier->SetMouseButtonFunc(func, data);
}

void VglCanvas::SetMouseMotionFunc(VglMouseMotionFunc func, void* data) {
    if (notifier) notifier->SetMouseMotionFunc(func, data);
}

void VglCanvas::SetEnterLeaveFunc(VglEnterLeaveFunc func, void* data) {
    if (notifier) notifier->SetEnterLeaveFunc(func, data);
}

void VglCanvas::SetWheelFunc(VglWheelFunc func, void* data) {
    if (notifier) notifier->SetWheelFunc(func, data);
}

// ---- Settings --------------------------------------------------------------------------------------------

void VglCanvas::SetRedrawRequestFunc(VglRedrawRequestFunc func, void* data) {
    redrawRequestFunc = func;
    redrawRequestData = data;
}

// Size, offset and viewer distance must share one unit, as only their ratios are used. Both sizes
// are divisors in physical mode and must not be zero.
void VglCanvas::SetScreenSize(float width, float height) {
    screenWidth = width;
    screenHeight = height;
}

void VglCanvas::GetScreenSize(float& width, float& height) {
    width = screenWidth;
    height = screenHeight;
}

void VglCanvas::SetScreenOffset(float x, float y) {
    screenOffsetX = x;
    screenOffsetY = y;
}

void VglCanvas::GetScreenOffset(float& x, float& y) {
    x = screenOffsetX;
    y = screenOffsetY;
}

void VglCanvas::SetScreenRotation(float degrees, float x, float y, float z) {
    screenMatrix.Identity();
    // The angle is negated because the scene must turn against the screen: a screen turned by 30
    // degrees stores a rotation of -30.
    screenMatrix.Rotate(-degrees, x, y, z);
}

void VglCanvas::EnablePhysical(float scale) {
    physical = true;
    physicalScale = scale;
}
