// VglRotation.cpp - see VglRotation.h.
#include "vgl/handlers/VglRotation.h"

#include <cmath>

#include "vgl/VglCamera.h"

VglRotation::~VglRotation() {
    delete up;
}

void VglRotation::RotateX(float degrees) {
    matrix.Rotate(degrees, 1.0f, 0.0f, 0.0f);
}

void VglRotation::Reset(VglCamera* camera) {
    matrix.Identity();
    angleX = angleY = 0.0f;
    hasAngleX = hasAngleY = false;
    ComputeAxis(camera);
}

// A direction goes to eye coordinates through the inverse transpose of the model-view. A model-view that
// cannot be inverted (a scale of 0) leaves no axis: the screen's vertical is used instead.
void VglRotation::ComputeAxis(VglCamera* camera) {
    axis = AlgVector(0.0f, 1.0f, 0.0f);
    if (!up || !camera) return;
    AlgMatrix toEye;
    camera->GetModelview(toEye);
    if (!toEye.Invert()) return;
    toEye.Transpose();
    const AlgVector eyeUp = toEye.TransformVector(*up);
    const float length = eyeUp.Length();
    if (length > 0.0f && std::isfinite(length)) axis = eyeUp;
}

void VglRotation::AddAngleX(float degrees) {
    angleX += degrees;
    hasAngleX = true;
}

void VglRotation::AddAngleY(float degrees) {
    angleY += degrees;
    hasAngleY = true;
}

void VglRotation::Apply(VglCamera* camera) {
    if (hasAngleX) RotateX(angleX);
    if (hasAngleY) RotateAxis(angleY, axis);
    if (camera) camera->ApplyTransform(matrix);
}

void VglRotation::SetUpVector(const AlgVector& v) {
    if (!up) up = new AlgVector;
    *up = v;
    up->Normalize();
}

void VglRotation::SetUpVector(float x, float y, float z) {
    SetUpVector(AlgVector(x, y, z));
}

void VglRotation::ClearUpVector() {
    delete up;
    up = nullptr;
}
