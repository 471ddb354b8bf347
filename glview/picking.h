// picking.h - picking a primitive under the mouse and setting its height.
//
// A window position is unprojected through the current OpenGL matrices and viewport to a ray from the near
// plane to the far plane, and the ray is cut with the base plane z = 0. The selected primitive is the first
// one of the model list (front to back) whose base contains that ground point: list order decides where
// bases overlap, whatever is drawn nearer on the screen, and only the base counts, not the solid's height.
// Heights are fractions of modelSize: the height field shows height / modelSize, and a valuator value f in
// [0, 1] sets the height to f * modelSize, with values below 0.01 giving 0 and above 0.99 giving 1.
// Selection and height changes recompile display list 1 at once. A GL context must be current.
#pragma once

class Prm;
class VglCanvas;

// The world points under window position (wx, wy) (pixels, origin bottom-left) on the near plane (depth 0)
// and on the far plane (depth 1).
void unprojectWindowPoint(int wx, int wy, double nearPoint[3], double farPoint[3]);
// 1 and the point of the plane z = 0 under the window position; 0 when the ray runs parallel to the plane
// or the plane does not lie between the near and the far point.
int pickGroundPoint(int wx, int wy, double& gx, double& gy);
Prm* findPrmAt(double gx, double gy); // the first primitive whose base contains the point, or null
// Selects the primitive under the point (or none); 1 when one was found. List 1 is recompiled when the
// selection changed (or the list is stale).
int selectPrmAt(double gx, double gy);
double selectedHeightRatio(); // height / modelSize of the selection, 0 without one

// The ground point under normalised canvas position (x, y) on a canvas of width x height pixels (the window
// position truncated, then pickGroundPoint): 1 and the point, or 0 when the ground plane cannot be reached.
int groundPointAtCanvasPoint(float x, float y, int width, int height, double& gx, double& gy);
// The pick of a mouse press at normalised canvas position (x, y) on a canvas of width x height pixels:
// 1 after a selection (or none, on empty ground) was made; 0 when the ground plane cannot be reached, and
// then nothing changed.
int pickAtCanvasPoint(float x, float y, int width, int height);

// The valuator's height factor: sets the selection's height to value * modelSize (0 below 0.01, modelSize
// above 0.99), recompiles list 1 and redraws the canvas at once. Nothing without a selection. The change is a
// step of the height history of its own, or part of the valuator's gesture (height_edits.h).
void setSelectedHeight(double value, VglCanvas* canvas);
