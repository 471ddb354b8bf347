// matrix_inverse.h - the inverse of a 4x4 matrix, for whoever maps points back through a camera: the
// snapshot reading its camera from OpenGL's matrices, the rays of a large model's picture.
#pragma once

// General 4x4 inverse by cofactors, divided by the determinant (expanded along the first row). Works on
// either element order. Returns false, leaving `inverse` untouched, when the determinant is 0 or not finite.
bool invertMatrix4(const double m[16], double inverse[16]);
