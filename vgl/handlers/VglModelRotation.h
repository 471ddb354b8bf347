// VglModelRotation.h - a rotation increment that turns the scene about a centre point.
//
// Reset centres it on the focal point straight ahead of the eye, (0, 0, -focal distance) in eye
// coordinates; ResetAbout on a world point, carried into eye coordinates by the camera's model-view (a
// point behind the eye is used as it is). Both rotations of the increment pass through that centre. The
// manipulation handler turns the model with it.
#pragma once

#include "vgl/handlers/VglRotation.h"

class VglModelRotation : public VglRotation {
public:
    void RotateX(float degrees) override;                             // about (1, 0, 0) through the centre
    void RotateAxis(float degrees, const AlgVector& axis) override;   // about axis through the centre
    void Reset(VglCamera* camera) override;                           // centre: the focal point
    void ResetAbout(VglCamera* camera, const AlgVector& centerWorld); // centre: a world point

    VglCamera* GetCamera() const { return camera; }
    const AlgVector& GetCenterWorld() const { return centerWorld; }
    const AlgVector& GetCenterEye() const { return centerEye; }

private:
    VglCamera* camera = nullptr; // the camera of the current motion (not owned)
    AlgVector centerWorld;
    AlgVector centerEye;
};
