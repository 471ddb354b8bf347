// VglRotation.h - builds one rotation increment from an X-axis angle and a vertical-axis angle.
//
// A handler turns pointer motion into one small rotation per motion event: Reset (or ResetAbout) at the
// event, AddAngleX / AddAngleY, then Apply, which composes the increment into the camera's model transform.
// Angles never carry over from one event to the next. Everything is in the camera's eye coordinates (eye at
// the origin looking down -z, y up on the screen); angles are degrees.
//
// The vertical axis is the screen's y axis, or, once SetUpVector gave a world up direction, that direction as
// the eye sees it now (so it turns with the model). Apply rotates about the eye's x axis first, then about
// the vertical axis. Where the two rotations are centred is the subclass's choice: VglModelRotation turns
// the scene about a centre point, VglViewRotation turns the view about the eye.
#pragma once

#include "vgl/AlgMatrix.h"
#include "vgl/AlgVector.h"

class VglCamera;

class VglRotation {
public:
    VglRotation() = default;

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    virtual void RotateX(float degrees); // about the eye's x axis through the eye
    virtual void RotateAxis(float degrees, const AlgVector& axis) = 0; // about axis (eye coordinates)
    virtual ~VglRotation();
    virtual void Reset(VglCamera* camera); // identity, no angles, the axis computed for this camera

    // ---- Building and applying -------------------------------------------------------------------------
    void ComputeAxis(VglCamera* camera); // the vertical axis in eye coordinates
    void AddAngleX(float degrees);
    void AddAngleY(float degrees);
    void Apply(VglCamera* camera); // the angles into `matrix`, then the camera's ApplyTransform(matrix)

    void SetUpVector(const AlgVector& v); // world up direction (normalised copy)
    void SetUpVector(float x, float y, float z);
    void ClearUpVector(); // back to the screen's vertical
    const AlgVector* GetUpVector() const { return up; }
    const AlgMatrix& GetMatrix() const { return matrix; }
    const AlgVector& GetAxis() const { return axis; }

    VglRotation(const VglRotation&) = delete;
    VglRotation& operator=(const VglRotation&) = delete;

protected:
    AlgVector* up = nullptr; // owned; null: the screen's vertical
    float angleX = 0.0f;
    float angleY = 0.0f;
    bool hasAngleX = false;
    bool hasAngleY = false;
    AlgMatrix matrix;
    AlgVector axis{0.0f, 1.0f, 0.0f};
};
