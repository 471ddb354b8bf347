// AlgFrustum.h - a set of clipping planes.
//
// A plane is (a, b, c, d); the homogeneous point (x, y, z, w) lies on its inner side when
// a·x + b·y + c·z + d·w >= 0. The frustum owns an array of planeCount planes, created with it.
#pragma once

struct AlgPlane {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
};

class AlgFrustum {
public:
    explicit AlgFrustum(int planeCount);
    virtual ~AlgFrustum();
    AlgFrustum(const AlgFrustum&) = delete;
    AlgFrustum& operator=(const AlgFrustum&) = delete;

    int GetPlaneCount() const { return planeCount; }

protected:
    int planeCount;
    AlgPlane* planes;
};
