// VglModelRotation.cpp - see VglModelRotation.h.
#include "vgl/handlers/VglModelRotation.h"

#include "vgl/VglCamera.h"

// Turns about centerEye instead of the origin. Reset or ResetAbout must run before the rotations
// of a motion, since the eye-space centre is computed there and then stays fixed.
void VglModelRotation::RotateX(float degrees) {
    matrix.RotateAbout(degrees, 1.0f, 0.0f, 0.0f, centerEye.x, centerEye.y, centerEye.z);
}

void VglModelRotation::RotateAxis(float degrees, const AlgVector& a) {
    matrix.RotateAbout(degrees, a.x, a.y, a.z, centerEye.x, centerEye.y, centerEye.z);
}

void VglModelRotation::Reset(VglCamera* cam) {
    VglRotation::Reset(cam);
    camera = cam;
    // The eye looks along -z, so a focal distance of 10 gives (0, 0, -10).
    centerEye = AlgVector(0.0f, 0.0f, cam ? -cam->GetFocalDistance() : 0.0f);
}

void VglModelRotation::ResetAbout(VglCamera* cam, const AlgVector& c) {
    VglRotation::Reset(cam);
    camera = cam;
    centerWorld = c;
    centerEye = c;
    if (cam) {
        AlgMatrix toEye;
        cam->GetModelview(toEye);
        centerEye = toEye.TransformPoint(c);
    }
}
