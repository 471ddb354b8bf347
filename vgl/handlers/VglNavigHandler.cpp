// VglNavigHandler.cpp - see VglNavigHandler.h.
//
// One step of the speed model, with dt the seconds since the previous step and a = acceleration · dt:
//   line of sight   forward: vz = max(vz - a, -max); else backward: vz = min(vz + a, max); else vz brakes
//                   towards 0 by a without crossing it;
//   sideways        left: vx = max(vx - a, -max/2); else right: vx = min(vx + a, max/2); else brakes by a/2;
//   vertical        down: vy = max(vy - a, -max/2); else up: vy = min(vy + a, max/2); else brakes by a/2.
// The new velocity moves the eye by v · dt. The requests used are those of the previous step (a key let go
// still counts once); the held keys are then read into the requests for the next step. Holding 'w' for 2 s
// with max 0.2 and acceleration 0.2 reaches full speed after 1 s and covers about 0.1 + 0.2 = 0.3 units.
#include "vgl/handlers/VglNavigHandler.h"

#include <algorithm>

#include "vgl/VglCamera.h"
#include "vgl/VglKeys.h"
#include "vgl/VglNotifier.h"
#include "vgl/VglViewSurface.h"
#include "vgl/handlers/VglDragMath.h"

namespace {

constexpr float kSpeedStep = 1.2f;        // '+' and '-' multiply and divide by this
constexpr float kDegreesPerWidth = 90.0f; // looking: a full canvas width turns by this much
constexpr int kLockKey = 'c';             // held while looking: one axis only

// The two keys of each direction, in the order of VglNavigHandler::Direction.
constexpr int kDirectionKeys[][2] = {
    {'w', VGL_KEY_UP},    {'s', VGL_KEY_DOWN},    {'a', VGL_KEY_LEFT},
    {'d', VGL_KEY_RIGHT}, {'r', VGL_KEY_PAGE_UP}, {'f', VGL_KEY_PAGE_DOWN},
};

// v moved towards 0 by step, without crossing it.
float brake(float v, float step) {
    if (v > 0.0f) return std::max(v - step, 0.0f);
    if (v < 0.0f) return std::min(v + step, 0.0f);
    return v;
}

// One axis: accelerate towards -limit on `minus`, else towards +limit on `plus`, else brake by brakeStep.
// Returns whether the axis was driven or braked.
bool drive(float& v, bool minus, bool plus, float a, float limit, float brakeStep) {
    if (minus) {
        v = std::max(v - a, -limit);
    } else if (plus) {
        v = std::min(v + a, limit);
    } else {
        if (v == 0.0f) return false;
        v = brake(v, brakeStep);
    }
    return true;
}

} // namespace

VglNavigHandler::VglNavigHandler(VglViewSurface* surface, float speed, float accel)
    : maxSpeed(speed), acceleration(accel), canvas(surface) {
    look.SetCanvas(surface);
    clock.Start();
}

VglNavigHandler::~VglNavigHandler() {
    if (GetNotifier()) GetNotifier()->RemoveIdle(StepTask, this);
}

VglCamera* VglNavigHandler::Camera() const {
    return canvas ? canvas->GetCamera() : nullptr;
}

void VglNavigHandler::SetCanvas(VglViewSurface* surface) {
    canvas = surface;
    look.SetCanvas(surface);
}

void VglNavigHandler::SetTimeSource(VglTimeSource source, void* data) {
    clock.SetTimeSource(source, data);
    clock.Start();
}

void VglNavigHandler::MultiplySpeed(float f) {
    maxSpeed *= f;
    acceleration *= f;
}

void VglNavigHandler::DivideSpeed(float f) {
    maxSpeed /= f;
    acceleration /= f;
}

bool VglNavigHandler::AcceptKeyPress(int, float, float) {
    return true;
}
bool VglNavigHandler::AcceptKeyRelease(int, float, float) {
    return true;
}
bool VglNavigHandler::AcceptButtonPress(int, float, float) {
    return true;
}
bool VglNavigHandler::AcceptButtonRelease(int, float, float) {
    return true;
}
bool VglNavigHandler::AcceptMotion(int, float, float) {
    return true;
}

// ---- Starting, stepping and stopping the motion -----------------------------------------------------------

void VglNavigHandler::StepTask(void* handler) {
    static_cast<VglNavigHandler*>(handler)->Step();
}

void VglNavigHandler::Start() {
    if (moving) return;
    lastTime = clock.Elapsed();
    if (GetNotifier()) GetNotifier()->AddIdle(StepTask, this, VGL_IDLE_REPEAT);
    velocity[0] = velocity[1] = velocity[2] = 0.0f;
    moving = true;
}

void VglNavigHandler::StartMove(int i) {
    request[i] = true;
    if (i == kForward || i == kBackward) walking = true;
    Start();
}

void VglNavigHandler::StopStepping() {
    if (GetNotifier()) GetNotifier()->RemoveIdle(StepTask, this);
    moving = walking = false;
}

bool VglNavigHandler::KeyHeld(int key) const {
    return GetNotifier() && GetNotifier()->GetKeyState(key);
}

bool VglNavigHandler::IsDirectionRequested(int i) {
    if (i < 0 || i >= kDirectionCount) return false;
    if (KeyHeld(kDirectionKeys[i][0]) || KeyHeld(kDirectionKeys[i][1])) return true;
    const int button = GetNotifier() ? GetNotifier()->GetButton() : 0;
    if (i == kForward) return look.IsOn() && button == VGL_BUTTON_LEFT;
    if (i == kBackward) return look.IsOn() && button == VGL_BUTTON_RIGHT;
    return false;
}

void VglNavigHandler::Accelerate(float a) {
    float& vx = velocity[0];
    float& vy = velocity[1];
    float& vz = velocity[2];
    if (drive(vz, request[kForward], request[kBackward], a, maxSpeed, a)) moving = walking = true;
    if (drive(vx, request[kLeft], request[kRight], a, maxSpeed * 0.5f, a * 0.5f)) moving = true;
    if (drive(vy, request[kDown], request[kUp], a, maxSpeed * 0.5f, a * 0.5f)) moving = true;
}

void VglNavigHandler::Step() {
    const double t = clock.Elapsed();
    const double dt = t - lastTime;
    lastTime = t;
    if (dt == 0.0) return;
    bool held[kDirectionCount];
    for (int i = 0; i < kDirectionCount; ++i)
        held[i] = IsDirectionRequested(i);
    if ((held[kForward] && held[kBackward]) || (held[kLeft] && held[kRight]) || (held[kUp] && held[kDown])) {
        StopStepping(); // opposite directions: stand still, without a redraw
        return;
    }

    moving = walking = false;
    Accelerate(static_cast<float>(acceleration * dt));
    for (int i = 0; i < kDirectionCount; ++i) {
        if (held[i]) {
            StartMove(i);
        } else {
            request[i] = false;
            if (!request[kForward] && !request[kBackward]) walking = false;
        }
    }
    if (!moving || (velocity[0] == 0.0f && velocity[1] == 0.0f && velocity[2] == 0.0f))
        StopStepping();
    else
        Move(velocity[0], velocity[1], velocity[2], dt);
    if (canvas) canvas->PostRedraw();
}

void VglNavigHandler::Move(float vx, float vy, float vz, double dt) {
    if (VglCamera* camera = Camera())
        camera->MoveView(static_cast<float>(vx * dt), static_cast<float>(vy * dt),
                         static_cast<float>(vz * dt));
}

// ---- Events ------------------------------------------------------------------------------------------------

int VglNavigHandler::OnKey(int key, int pressed, float x, float y) {
    if (!(pressed ? AcceptKeyPress(key, x, y) : AcceptKeyRelease(key, x, y))) return 1;
    if (!Camera() || !pressed) return 1; // a released key is found released by the next step
    if (key == '+') {
        MultiplySpeed(kSpeedStep);
    } else if (key == '-' || key == 'i') {
        DivideSpeed(kSpeedStep);
    } else if (key == VGL_KEY_F12) {
        look.Toggle();
    } else {
        for (int i = 0; i < kDirectionCount; ++i)
            if (key == kDirectionKeys[i][0] || key == kDirectionKeys[i][1]) StartMove(i);
    }
    return 1;
}

int VglNavigHandler::OnMouseButton(int button, int pressed, float x, float y) {
    if (!pressed) {
        AcceptButtonRelease(button, x, y);
        return 1;
    }
    if (!Camera() || !AcceptButtonPress(button, x, y) || !look.IsOn()) return 1;
    if (button == VGL_BUTTON_LEFT) StartMove(kForward);
    if (button == VGL_BUTTON_RIGHT) StartMove(kBackward);
    return 1;
}

void VglNavigHandler::Look(VglCamera* camera, float dx, float dy) {
    if (KeyHeld(kLockKey))
        VglAxisLock(axisLock, dx, dy);
    else
        axisLock = VGL_LOCK_NONE;
    rotation.Reset(camera);
    rotation.AddAngleY(dx * kDegreesPerWidth);
    rotation.AddAngleX(dy * -kDegreesPerWidth);
    rotation.Apply(camera);
}

// The right-button gestures about the focal point; false when the button has none.
bool VglNavigHandler::Track(VglCamera* camera, int button, float x, float y) {
    if (button != VGL_BUTTON_RIGHT) return false;
    const float lx = GetLastX(), ly = GetLastY();
    if (GetNotifier() && GetNotifier()->GetCtrlDown()) {
        const float f = VglScaleFactor(VglDominant(x - lx, y - ly));
        camera->ScaleAboutFocus(f, f, f);
        return true;
    }
    AlgVector axis;
    float degrees = 0.0f;
    if (VglTwist(lx, ly, x, y, axis, degrees)) camera->RotateAboutFocus(degrees, axis.x, axis.y, axis.z);
    return true;
}

int VglNavigHandler::OnMouseMotion(int button, float x, float y) {
    VglCamera* camera = Camera();
    if (!camera || !AcceptMotion(button, x, y)) return 1;
    const float lx = GetLastX(), ly = GetLastY();
    if (!look.Filter(lx, ly)) return 1;
    if (look.IsOn() || walking || button == VGL_BUTTON_LEFT) {
        Look(camera, x - lx, y - ly);
    } else if (moving || !Track(camera, button, x, y)) {
        return 1;
    }
    if (canvas) canvas->PostRedraw();
    return 1;
}

int VglNavigHandler::OnEnterLeave(int entered) {
    if (!Camera()) return 1;
    if (entered)
        look.Recentre();
    else
        look.Uncentre();
    return 1;
}

void VglNavigHandler::OnActivate() {
    moving = walking = false;
    look.Engage();
}

void VglNavigHandler::OnDeactivate() {
    StopStepping();
    look.Disengage();
}
