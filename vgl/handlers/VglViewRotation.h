// VglViewRotation.h - a rotation increment that turns the view about the eye (looking around).
//
// Both rotations pass through the eye: the X rotation is the base one, the vertical one turns about the
// axis through the origin of eye coordinates. The navigation handler looks around with it.
#pragma once

#include "vgl/handlers/VglRotation.h"

class VglViewRotation : public VglRotation {
public:
    void RotateAxis(float degrees, const AlgVector& axis) override; // about axis through the eye
};
