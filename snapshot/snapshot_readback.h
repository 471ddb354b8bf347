// snapshot_readback.h - the snapshot's camera, read back from the OpenGL matrices of the main view.
//
// The main view leaves its projection and model-view matrices current in OpenGL after each redraw; the
// snapshot reconstructs from them the eye, the point looked at, the up vector, the view window and the near
// and far distances that produced them, so that its own pipeline (picture_camera.h) sees the same picture.
// Matrices are 16 doubles in OpenGL's column order: element (row r, column c) at index 4 * c + r.
//
// The model-view of the main view is a rigid viewing transform times the model transforms of the mouse,
// which may include a uniform scale s. A scale is not a camera: the camera read back is the rigid part, and
// the view window and the near and far distances are divided by s, which gives the same picture (a point
// scaled by s about the eye projects where the unscaled point does through a window s times smaller).
#pragma once

#include "picture/matrix_inverse.h"
#include "picture/picture_camera.h"

// ---- Pure functions on matrices (and invertMatrix4, matrix_inverse.h) ------------------------------------

// Eye, centre and up of a model-view matrix: up is the second row of the rotation part, the eye the image
// of the origin of eye space, the centre one step from the eye along the forward axis (the negated third
// row). False when the matrix cannot be inverted (outputs untouched).
bool cameraFromModelviewMatrix(const double m[16], double eye[3], double centre[3], double up[3]);

// View window and distances that produced an OpenGL frustum or orthographic matrix: returns 1 for a
// perspective matrix (m[11] != 0; the window is on the near plane), 0 for a parallel one.
int frustumFromProjectionMatrix(const double p[16], double& top, double& farDist, double& nearDist,
                                double& left, double& right, double& bottom);

// The uniform scale of a model-view matrix: the length of the first row of its rotation part.
double modelviewScale(const double m[16]);

// ---- Reading the current OpenGL state (a context must be current) --------------------------------------
bool cameraFromModelview(double eye[3], double centre[3], double up[3]);
int frustumFromProjection(double& top, double& farDist, double& nearDist, double& left, double& right,
                          double& bottom);
// The whole camera of the current matrices, the model-view's scale folded into the window and distances.
// False when the model-view cannot be inverted.
bool snapshotCameraFromGL(SnapshotCamera& camera);
