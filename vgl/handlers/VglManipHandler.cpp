// VglManipHandler.cpp - see VglManipHandler.h.
#include "vgl/handlers/VglManipHandler.h"

#include "vgl/VglCamera.h"
#include "vgl/VglKeys.h"
#include "vgl/VglNotifier.h"
#include "vgl/VglViewSurface.h"
#include "vgl/handlers/VglDragMath.h"
#include "vgl/handlers/VglTransformCenter.h"

namespace {

// Turns pointer and wheel events into camera transforms. An event fetches the camera from the
// canvas, applies a small change and posts a redraw; turning, twisting and scaling look up the
// transform centre anew each time, so a changed specifier or scene box counts at once. Button
// events clear the axis lock, and a release starts or stops the spin. The spin is an idle task on
// the hub that holds a pointer to the member spinTask, so it has to be removed before the handler
// goes away.
constexpr float kDegreesPerWidth = 90.0f; // a drag across the whole canvas turns by this much
constexpr float kWheelStep = 0.05f;       // one notch scales by 1.05

} // namespace

VglManipHandler::VglManipHandler(VglViewSurface* surface) : spinTask{surface, this}, canvas(surface) {}

VglManipHandler::~VglManipHandler() {
    StopSpin();
}

void VglManipHandler::SetCanvas(VglViewSurface* surface) {
    // The spin ends before the canvas changes, so a motion begun on the old canvas does not carry
    // on in the new one.
    StopSpin();
    canvas = surface;
    spinTask.canvas = surface;
}

void VglManipHandler::StopSpin() {
    if (GetNotifier()) GetNotifier()->RemoveIdle(Spin, &spinTask);
}

// Matches the function and this handler's own spinTask, so another handler's spin does not count;
// entries whose mode is 0 are passed over.
bool VglManipHandler::IsSpinning() const {
    if (!GetNotifier()) return false;
    for (auto* node = GetNotifier()->GetIdleTasks().Head(); node; node = node->next)
        if (node->element.func == Spin && node->element.data == &spinTask && node->element.mode != 0)
            return true;
    return false;
}

// ---- The transform centre --------------------------------------------------------------------------------

AlgVector VglManipHandler::GetCenterWorld(VglCamera* camera) {
    if (VglTransformCenterSpecifier* specifier = GetSpecifier()) {
        AlgVector c;
        specifier->GetCenter(&c.x, &c.y, &c.z);
        return c;
    }
    return camera->GetBoxCenter();
}

AlgVector VglManipHandler::CenterEye(VglCamera* camera) {
    AlgMatrix toEye;
    // The model-view changes with each applied transform, so the eye position of the centre has to
    // be computed afresh for every increment.
    camera->GetModelview(toEye);
    return toEye.TransformPoint(GetCenterWorld(camera));
}

// ---- Events ------------------------------------------------------------------------------------------------

int VglManipHandler::OnKey(int, int, float, float) {
    return 1;
}

void VglManipHandler::Turn(VglCamera* camera, float dx, float dy) {
    // Comes first because it sets the centre for both angles. A motion of dx = 0.1, dy = 0.2 then
    // adds -18 degrees about x and 9 about y.
    rotation.ResetAbout(camera, GetCenterWorld(camera));
    rotation.AddAngleX(dy * -kDegreesPerWidth);
    rotation.AddAngleY(dx * kDegreesPerWidth);
    rotation.Apply(camera);
}

void VglManipHandler::Twist(VglCamera* camera, float x, float y) {
    AlgVector axis;
    float degrees = 0.0f;
    if (!VglTwist(GetLastX(), GetLastY(), x, y, axis, degrees)) return; // through the middle: no turn
    const AlgVector c = CenterEye(camera);
    AlgMatrix m;
    m.RotateAbout(degrees, axis.x, axis.y, axis.z, c.x, c.y, c.z);
    camera->ApplyTransform(m);
}

void VglManipHandler::ScaleAboutCenter(VglCamera* camera, float f) {
    const AlgVector c = CenterEye(camera);
    AlgMatrix m;
    m.ScaleAbout(f, f, f, c.x, c.y, c.z);
    camera->ApplyTransform(m);
}

int VglManipHandler::OnMouseMotion(int button, float x, float y) {
    VglCamera* camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera || button == VGL_BUTTON_NONE) return 1;
    const bool ctrl = GetNotifier() && GetNotifier()->GetCtrlDown();
    float dx = x - GetLastX(), dy = y - GetLastY();
    if (button == VGL_BUTTON_LEFT) {
        // Ctrl is read at each event but the lock is cleared only by a button event, so letting go
        // of Ctrl and pressing it again within one drag keeps the first axis.
        if (ctrl) VglAxisLock(axisLock, dx, dy);
        Turn(camera, dx, dy);
    } else if (button == VGL_BUTTON_MIDDLE) {
        if (ctrl) VglAxisLock(axisLock, dx, dy);
        camera->Pan(dx, dy, 0.0f);
    } else if (button == VGL_BUTTON_RIGHT && ctrl) {
        // dx = 0.25 with dy = 0.1 follows dx and scales by 1.25. This branch must precede the
        // plain right-button one, which would otherwise take the Ctrl drag as a twist.
        ScaleAboutCenter(camera, VglScaleFactor(VglDominant(dx, dy)));
    } else if (button == VGL_BUTTON_RIGHT) {
        Twist(camera, x, y);
    }
    canvas->PostRedraw();
    return 1;
}

int VglManipHandler::OnMouseButton(int button, int pressed, float, float) {
    VglCamera* camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera) return 1;
    axisLock = VGL_LOCK_NONE;
    if (pressed) return 1;
    VglNotifier* hub = GetNotifier();
    if (hub && hub->GetShiftDown()) {
        hub->AddIdle(Spin, &spinTask, VGL_IDLE_UNTIL_INPUT); // one registration however often
        return 1;
    }
    StopSpin();
    const bool ctrl = hub && hub->GetCtrlDown();
    if (GetSpecifier() && (button == VGL_BUTTON_MIDDLE || (button == VGL_BUTTON_RIGHT && ctrl)))
        GetSpecifier()->UpdateCenter();
    canvas->PostRedraw();
    return 1;
}

int VglManipHandler::OnWheel(float delta, float, float) {
    VglCamera* camera = canvas ? canvas->GetCamera() : nullptr;
    // The delta multiplies the step, not the factor: 2 gives 1.1, not 1.05 squared.
    if (camera) ScaleAboutCenter(camera, VglScaleFactor(delta * kWheelStep));
    if (canvas) canvas->PostRedraw();
    return 1;
}

void VglManipHandler::OnDeactivate() {
    StopSpin();
}

void VglManipHandler::Spin(void* data) {
    const SpinTask* task = static_cast<SpinTask*>(data);
    // The camera is looked up at each pass, so a canvas without one just skips the pass and the
    // task stays queued.
    VglCamera* camera = task->canvas ? task->canvas->GetCamera() : nullptr;
    if (!camera) return;
    camera->RepeatLastTransform();
    task->canvas->PostRedraw();
}
