// VglDragMath.h - the arithmetic that the manipulation, zoom and navigation handlers share for a drag.
//
// Inputs are pointer displacements in normalised canvas coordinates (a full canvas width or height is 1).
//
//   VglDominant     the component a one-dimensional gesture follows: dx when |dy| < |dx|, else dy (ties
//                   give dy).
//   VglScaleFactor  1 + c for c > 0 and 1 / (1 - c) otherwise, so that equal and opposite motions cancel.
//   VglAxisLock     constrains (dx, dy) to the axis chosen by the first clear motion of a drag: with lock
//                   'x' dy becomes 0, with 'y' dx becomes 0; with no lock yet the larger component wins and
//                   sets the lock, and a tie moves nothing and chooses nothing.
//   VglTwist        the rotation that carries the direction from the middle of the canvas to the previous
//                   position onto the direction to the new one: its axis (a x b of the two unit directions,
//                   along the line of sight) and its angle, asin |a x b| in degrees. False, with nothing
//                   written, when the cross product is null (a position exactly at the middle, or no turn).
#pragma once

#include "vgl/AlgVector.h"

// The axis constraint of a drag: none yet, horizontal, vertical.
constexpr char VGL_LOCK_NONE = 0;
constexpr char VGL_LOCK_X = 'x';
constexpr char VGL_LOCK_Y = 'y';

float VglDominant(float dx, float dy);
float VglScaleFactor(float c);
void VglAxisLock(char& lock, float& dx, float& dy);
bool VglTwist(float lastX, float lastY, float x, float y, AlgVector& axis, float& degrees);
