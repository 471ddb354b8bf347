// VglZoomHandler.cpp - see VglZoomHandler.h.
#include "vgl/handlers/VglZoomHandler.h"

#include "vgl/VglKeys.h"

#include <algorithm>
#include <cmath>

#include "vgl/VglCamera.h"
#include "vgl/VglNotifier.h"
#include "vgl/VglViewSurface.h"
#include "vgl/handlers/VglDragMath.h"

namespace {

// Turns mouse gestures into steps on the camera's zoom stack. A left drag runs through the rubber
// band's Begin, Update and End, after which EndBox turns the final rectangle into a ZoomToBox
// call. Middle and Ctrl+right drags instead apply the movement since the last pointer position,
// event by event. The camera is looked up through the canvas on each call, so a missing canvas or
// camera makes the zoom operations do nothing or return 0.
constexpr float kSmallestBox = 0.00001f; // a box this thin (normalised) zooms nothing

} // namespace

VglZoomHandler::VglZoomHandler(VglViewSurface* surface) : canvas(surface), window(surface, this) {}

VglZoomHandler::~VglZoomHandler() = default;

VglCamera* VglZoomHandler::Camera() const {
    return canvas ? canvas->GetCamera() : nullptr;
}

void VglZoomHandler::Redraw() {
    if (canvas) canvas->PostRedraw();
}

void VglZoomHandler::SetCanvas(VglViewSurface* surface) {
    // The band requests redraws and draws through its own canvas pointer, so both pointers must
    // change together.
    canvas = surface;
    window.SetCanvas(surface);
}

// ---- The camera's zoom stack ------------------------------------------------------------------------------

void VglZoomHandler::ZoomToBox(float w, float h, float cx, float cy) {
    // The larger side sets the magnification, so the whole box stays in view: 0.5 by 0.25 gives 1
    // / 0.5 = 2. The sides must not both be zero, which EndBox ensures by its thinness test.
    if (VglCamera* camera = Camera()) camera->ZoomIn(1.0f / std::max(w, h), cx, cy);
}

void VglZoomHandler::ZoomPan(float dx, float dy) {
    if (VglCamera* camera = Camera()) camera->ZoomPan(dx, dy);
}

void VglZoomHandler::ZoomScale(float factor) {
    if (VglCamera* camera = Camera()) camera->ZoomScale(factor);
}

int VglZoomHandler::ZoomBack() {
    VglCamera* camera = Camera();
    return camera && camera->ZoomBack() ? 1 : 0;
}

int VglZoomHandler::ZoomForward() {
    VglCamera* camera = Camera();
    return camera && camera->ZoomForward() ? 1 : 0;
}

int VglZoomHandler::CanZoomBack() {
    VglCamera* camera = Camera();
    return camera && camera->CanZoomBack() ? 1 : 0;
}

int VglZoomHandler::CanZoomForward() {
    VglCamera* camera = Camera();
    return camera && camera->CanZoomForward() ? 1 : 0;
}

int VglZoomHandler::IsZoomed() {
    VglCamera* camera = Camera();
    return camera && camera->IsZoomed() ? 1 : 0;
}

// ---- Events ------------------------------------------------------------------------------------------------

// A band that was drawn must be drawn away even when its box is too thin to zoom: the redraw that follows
// a zoom does that, and otherwise one is asked for here. A click without motion drew nothing and redraws
// nothing.
void VglZoomHandler::EndBox(float x, float y) {
    // Ending the band first makes the coming redraw skip it. GetRect does not look at the active
    // flag, so it still gives the box for the release position.
    window.End(x, y);
    float x0, x1, y0, y1;
    window.GetRect(x, y, &x0, &x1, &y0, &y1);
    // Dragging left or down gives x1 < x0 or y1 < y0, hence the absolute values. An uncentred drag
    // from (0.2, 0.3) to (0.6, 0.5) gives w 0.4, h 0.2, centre (0.4, 0.4) and magnification 1 /
    // 0.4 = 2.5.
    const float w = std::fabs(x1 - x0), h = std::fabs(y1 - y0);
    if (w > kSmallestBox && h > kSmallestBox) {
        ZoomToBox(w, h, (x0 + x1) * 0.5f, (y0 + y1) * 0.5f);
        Redraw();
    } else if (window.WasUpdated()) {
        Redraw();
    }
}

void VglZoomHandler::StepHistory() {
    const bool shift = GetNotifier() && GetNotifier()->GetShiftDown();
    // Both steps are virtual calls, so a subclass can add work to them; a step that did not move
    // returns 0 and costs no redraw.
    if (shift ? ZoomForward() : ZoomBack()) Redraw();
}

int VglZoomHandler::OnMouseButton(int button, int pressed, float x, float y) {
    if (!Camera()) return 1;
    // Cleared on press and release alike, so each drag chooses its locked axis afresh.
    axisLock = VGL_LOCK_NONE;
    const bool ctrl = GetNotifier() && GetNotifier()->GetCtrlDown();
    if (button == VGL_BUTTON_LEFT && pressed) {
        // Ctrl is read at the press, so letting it go during the drag leaves the box centred.
        window.Begin(ctrl, x, y);
    } else if (button == VGL_BUTTON_LEFT) {
        EndBox(x, y);
    } else if (button == VGL_BUTTON_MIDDLE) {
        Redraw();
    } else if (button == VGL_BUTTON_RIGHT && !pressed && !ctrl) {
        // Ctrl is excluded because Ctrl+right is the scaling drag, whose release must not also
        // step the history.
        StepHistory();
    }
    return 1;
}

int VglZoomHandler::OnMouseMotion(int button, float x, float y) {
    if (!Camera()) return 1;
    const bool ctrl = GetNotifier() && GetNotifier()->GetCtrlDown();
    float dx = x - GetLastX(), dy = y - GetLastY();
    if (button == VGL_BUTTON_LEFT) {
        window.Update(x, y);
    } else if (button == VGL_BUTTON_MIDDLE) {
        // The lock has to act on the step before ZoomPan uses it; axisLock carries the chosen axis
        // from one motion event to the next.
        if (ctrl) VglAxisLock(axisLock, dx, dy);
        ZoomPan(dx, dy);
        Redraw();
    } else if (button == VGL_BUTTON_RIGHT && ctrl) {
        ZoomScale(VglScaleFactor(VglDominant(dx, dy)));
        Redraw();
    }
    return 1;
}

int VglZoomHandler::OnRedraw() {
    // Draw returns at once when no band is active, so it can be called on every redraw.
    window.Draw();
    return 1;
}
