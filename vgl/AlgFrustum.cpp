// AlgFrustum.cpp - the owned plane array of a frustum (see AlgFrustum.h).
#include "vgl/AlgFrustum.h"

AlgFrustum::AlgFrustum(int count) : planeCount(count < 0 ? 0 : count), planes(new AlgPlane[planeCount]) {}

AlgFrustum::~AlgFrustum() {
    delete[] planes;
}
