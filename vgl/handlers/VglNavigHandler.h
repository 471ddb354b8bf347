// VglNavigHandler.h - the walk-through mode: keys and the mouse move the eye through the scene.
//
// Keys (while held):  w / Up forward    s / Down backward    a / Left left    d / Right right
//                     r / Page Up up    f / Page Down down   + faster         - or i slower (x or / 1.2)
//                     F12 mouse-look on / off               c (while looking) locks the look to one axis
// Mouse:  left drag looks around (a canvas width is 90 degrees); while walking forward or backward any
//         motion steers; right drag twists about the line of sight through the focal point, Ctrl + right
//         drag scales about it. In mouse-look the pointer is hidden and held in the middle of the canvas,
//         every motion looks around, and the left / right buttons walk forward / backward.
//
// Speed model, in world units and seconds, eye coordinates (vz < 0 is forward): a direction request
// accelerates its axis by `acceleration` per second up to `maxSpeed` along the line of sight and half of
// it sideways and vertically; an axis without a request brakes towards 0, at the full acceleration along
// the line of sight and at half of it on the others. A step task (an idle task that repeats until removed)
// integrates the velocity over the wall-clock time between steps, moves the eye and asks for a redraw; it
// removes itself when the viewer stands still or opposite directions are held together, so that a still
// canvas costs no processor time. Time comes from a VglStopwatch on the view library's clock, started at
// construction; SetTimeSource replaces the clock (tests advance time by hand).
//
// The filters (Accept...) let a derived class veto events before the handler acts on them; here they all
// agree. No event is consumed: every operation returns 1.
#pragma once

#include "vgl/VglStopwatch.h"
#include "vgl/handlers/VglHandler.h"
#include "vgl/handlers/VglMouseLook.h"
#include "vgl/handlers/VglViewRotation.h"

class VglCamera;
class VglViewSurface;

class VglNavigHandler : public VglHandler {
public:
    // Direction requests, indices of IsDirectionRequested and of the request table.
    enum Direction { kForward = 0, kBackward, kLeft, kRight, kUp, kDown, kDirectionCount };

    VglNavigHandler(VglViewSurface* canvas, float maxSpeed, float acceleration);
    ~VglNavigHandler() override; // removes a step task still queued

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    const char* GetClassName() override { return "NavigHandler"; }
    void OnActivate() override;
    void OnDeactivate() override;
    int OnKey(int key, int pressed, float x, float y) override;
    int OnMouseButton(int button, int pressed, float x, float y) override;
    int OnMouseMotion(int button, float x, float y) override;
    int OnEnterLeave(int entered) override;
    int OnRedraw() override { return 1; }                       // draws nothing
    virtual bool IsDirectionRequested(int i);                   // held key, or a walking button in mouse-look
    virtual void Step();                                        // one integration step (the idle task)
    virtual void Move(float vx, float vy, float vz, double dt); // the eye moves by v·dt (eye coordinates)
    virtual void SetCanvas(VglViewSurface* surface);
    virtual void SetMaxSpeed(float v) { maxSpeed = v; }
    virtual void SetAcceleration(float a) { acceleration = a; }
    virtual void MultiplySpeed(float f);
    virtual void DivideSpeed(float f);
    virtual void SetUpVector(float x, float y, float z) { rotation.SetUpVector(x, y, z); }
    virtual void SetUpVector(const AlgVector& v) { rotation.SetUpVector(v); }
    virtual void ClearUpVector() { rotation.ClearUpVector(); }
    virtual bool AcceptKeyPress(int key, float x, float y);
    virtual bool AcceptKeyRelease(int key, float x, float y);
    virtual bool AcceptButtonPress(int button, float x, float y);
    virtual bool AcceptButtonRelease(int button, float x, float y);
    virtual bool AcceptMotion(int button, float x, float y);

    // ---- Time and state ----------------------------------------------------------------------------------
    void SetTimeSource(VglTimeSource source, void* data); // null: the view library's clock; restarts
    float GetMaxSpeed() const { return maxSpeed; }
    float GetAcceleration() const { return acceleration; }
    AlgVector GetVelocity() const { return AlgVector(velocity[0], velocity[1], velocity[2]); }
    bool IsMoving() const { return moving; }
    bool IsWalking() const { return walking; }
    bool IsMouseLook() const { return look.IsOn(); }
    VglMouseLook& GetMouseLook() { return look; }
    VglViewSurface* GetCanvas() const { return canvas; }

private:
    static void StepTask(void* handler);
    VglCamera* Camera() const;
    void StartMove(int i);
    void Start();
    void StopStepping(); // removes the step task; not moving, not walking
    bool KeyHeld(int key) const;
    void Look(VglCamera* camera, float dx, float dy);
    bool Track(VglCamera* camera, int button, float x, float y); // the right-button gestures
    void Accelerate(float a);

    VglViewRotation rotation;
    VglMouseLook look;
    bool request[kDirectionCount] = {};
    bool moving = false;
    bool walking = false;
    float maxSpeed;
    float acceleration;
    char axisLock = 0; // VGL_LOCK_...
    double lastTime = 0.0;
    float velocity[3] = {0.0f, 0.0f, 0.0f}; // vx, vy, vz
    VglStopwatch clock;
    VglViewSurface* canvas; // not owned
};
