// VglZoomManipHandler.cpp - see VglZoomManipHandler.h.
#include "vgl/handlers/VglZoomManipHandler.h"

#include "vgl/VglCamera.h"
#include "vgl/VglKeys.h"
#include "vgl/VglNotifier.h"
#include "vgl/handlers/VglTransformCenter.h"

// Adds a transform centre to the zoom handler. Once the inherited zoom work has run, UpdateCenter
// chooses the centre anew, from the finder while the camera is zoomed and from the scene box
// otherwise. The result is stored in center with centerFixed set, and GetCenter then returns the
// stored value instead of the live box.
VglZoomManipHandler::VglZoomManipHandler(VglViewSurface* surface, VglHandler* manipHandler)
    : VglZoomHandler(surface), centerFinder(surface, kSelectionBufferSize) {
    // The cast gives null for a null handler or one that is no centre user, and then nothing is
    // attached.
    if (auto* user = dynamic_cast<VglTransformCenterUser*>(manipHandler)) AttachTo(user);
}

VglZoomManipHandler::~VglZoomManipHandler() = default;

void VglZoomManipHandler::SetCanvas(VglViewSurface* surface) {
    VglZoomHandler::SetCanvas(surface);
    // The finder has a canvas setting of its own, which must follow the zoom handler's.
    centerFinder.SetCanvas(surface);
}

void VglZoomManipHandler::SetCenterRenderFunc(VglRenderFunc fn, void* data) {
    centerFinder.SetRenderFunc(fn, data);
}

// ---- Events that end a gesture ----------------------------------------------------------------------------

int VglZoomManipHandler::OnMouseButton(int button, int pressed, float x, float y) {
    // The base runs first, so the centre is computed from the zoom this release has just produced.
    const int result = VglZoomHandler::OnMouseButton(button, pressed, x, y);
    const bool ctrl = GetNotifier() && GetNotifier()->GetCtrlDown();
    // A right release without Ctrl is left out because the base has already stepped the history
    // through the overridden ZoomBack or ZoomForward, which update the centre themselves.
    if (!pressed &&
        (button == VGL_BUTTON_LEFT || button == VGL_BUTTON_MIDDLE || (button == VGL_BUTTON_RIGHT && ctrl)))
        UpdateCenter();
    return result;
}

int VglZoomManipHandler::ZoomBack() {
    const int moved = VglZoomHandler::ZoomBack();
    UpdateCenter();
    return moved;
}

int VglZoomManipHandler::ZoomForward() {
    const int moved = VglZoomHandler::ZoomForward();
    UpdateCenter();
    return moved;
}

// ---- The transform centre ---------------------------------------------------------------------------------

int VglZoomManipHandler::UpdateCenter() {
    VglCamera* camera = Camera();
    if (!camera) return 0;
    if (camera->IsZoomed()) {
        const bool found = centerFinder.ComputeCenter(&center[0], &center[1], &center[2]);
        centerFixed = true; // kept as it was when nothing was found, but frozen all the same
        return found ? 1 : 0;
    }
    const AlgVector box = camera->GetBoxCenter();
    // SetCenter also sets centerFixed, so a later change of the scene box does not shift the
    // centre before the next update.
    SetCenter(box.x, box.y, box.z);
    return 1;
}

void VglZoomManipHandler::GetCenter(float* x, float* y, float* z) {
    VglCamera* camera = Camera();
    // Without a camera the stored centre is returned, which is (0, 0, 0) until something sets it.
    if (camera && !centerFixed) {
        const AlgVector box = camera->GetBoxCenter();
        *x = box.x;
        *y = box.y;
        *z = box.z;
        return;
    }
    *x = center[0];
    *y = center[1];
    *z = center[2];
}

void VglZoomManipHandler::SetCenter(float x, float y, float z) {
    center[0] = x;
    center[1] = y;
    center[2] = z;
    centerFixed = true;
}
