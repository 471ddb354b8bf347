// VglViewRotation.cpp - see VglViewRotation.h.
#include "vgl/handlers/VglViewRotation.h"

// Passes angle and axis straight to the matrix, with no translation to another pivot.
void VglViewRotation::RotateAxis(float degrees, const AlgVector& a) {
    matrix.Rotate(degrees, a);
}
