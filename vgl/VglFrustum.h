// VglFrustum.h - the six planes of the current view, in world coordinates, computed on demand.
//
// The frustum stores the six canonical clip-space planes (index 0 left, 1 right, 2 bottom, 3 top, 4 near,
// 5 far) and clipMatrix = projection × model-view. GetPlane(i) carries plane i back to world coordinates
// through clipMatrix; ApexPoint intersects the left, right and top planes, which for a perspective view is
// the eye in world coordinates.
#pragma once

#include "vgl/AlgFrustum.h"
#include "vgl/AlgMatrix.h"

class VglFrustum : public AlgFrustum {
public:
    VglFrustum(); // canonical planes, then UpdateFromGL

    void SetMatrices(const AlgMatrix& modelview, const AlgMatrix& projection); // clipMatrix = P·MV
    void UpdateFromGL(); // reads GL_MODELVIEW_MATRIX and GL_PROJECTION_MATRIX (a GL context must be current)
    AlgPlane GetPlane(int i) const; // world-space plane i; (0, 0, 0, 0) for an index out of range
    AlgVector ApexPoint() const;    // common point of planes 0, 1 and 3; the origin when they do not meet
    const AlgMatrix& GetClipMatrix() const { return clipMatrix; }

private:
    AlgMatrix clipMatrix;
};
