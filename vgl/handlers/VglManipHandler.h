// VglManipHandler.h - the default interaction mode: turn, move, scale and twist the model with the mouse.
//
// Each motion event becomes one small transform in eye coordinates that the camera composes into its model
// transform; the handler then asks the canvas for a (deferred) redraw. Gestures, with dx, dy the motion since
// the previous event in normalised canvas coordinates:
//   left drag           turn about the transform centre: dx x 90 degrees about the screen vertical, dy x -90
//                       about the screen horizontal (a full width is 90 degrees; the front follows the pointer)
//   middle drag         move the model with the pointer (the camera's Pan, scaled by the view window)
//   Ctrl + right drag   scale about the centre by the scale factor of the dominant component
//   right drag          twist about the line of sight through the centre, by the angle swept about the
//                       middle of the canvas
//   Ctrl with a left or middle drag locks it to the first clear axis of that drag
//   wheel               scale about the centre by 1.05 per notch forward, 1 / 1.05 per notch back
//   Shift + release     leaves the model spinning: the camera's last increment is repeated at every idle pass
//                       until the next key or button press, a release without Shift, or deactivation
//
// The transform centre is the specifier's (VglTransformCenterUser; the zoom-with-centre handler in the
// default set-up) or, without one, the centre of the camera's scene box. After a middle drag or a Ctrl+right
// drag ends without Shift the specifier is asked to update it. Without a camera every event is ignored. No
// event is consumed: every operation returns 1.
#pragma once

#include "vgl/handlers/VglHandler.h"
#include "vgl/handlers/VglModelRotation.h"
#include "vgl/handlers/VglTransformCenter.h"

class VglCamera;
class VglViewSurface;

class VglManipHandler : public VglHandler, public VglTransformCenterUser {
public:
    explicit VglManipHandler(VglViewSurface* canvas);
    ~VglManipHandler() override; // stops a spin still queued

    const char* GetClassName() override { return "ManipHandler"; }
    void OnDeactivate() override; // stops the spin
    int OnKey(int key, int pressed, float x, float y) override;
    int OnMouseButton(int button, int pressed, float x, float y) override;
    int OnMouseMotion(int button, float x, float y) override;
    int OnWheel(float delta, float x, float y) override;

    void SetCanvas(VglViewSurface* surface);
    VglViewSurface* GetCanvas() const { return canvas; }
    char GetAxisLock() const { return axisLock; }
    bool IsSpinning() const; // the spin task is queued on the hub
    AlgVector GetCenterWorld(VglCamera* camera);

private:
    struct SpinTask {
        VglViewSurface* canvas;
        VglManipHandler* handler;
    };
    static void Spin(void* task); // the idle task: the camera's last increment once more, and a redraw

    AlgVector CenterEye(VglCamera* camera); // the transform centre as the eye sees it now
    void Turn(VglCamera* camera, float dx, float dy);
    void Twist(VglCamera* camera, float x, float y);
    void ScaleAboutCenter(VglCamera* camera, float factor);
    void StopSpin();

    VglModelRotation rotation;
    SpinTask spinTask;
    char axisLock = 0;      // VGL_LOCK_...
    VglViewSurface* canvas; // not owned
};
