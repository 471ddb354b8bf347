// view_commands.h - the view commands of the keyboard: the conic view of the whole model, the cylindrical
// projection, the reset, and the parallel views along the axes. Each is a fixed sequence of camera calls on
// the view canvas; the camera fits the view to the box that loading a model gave it.
//
//   setPerspectiveView  (p, and after loading a model)  conic view from above (-z, +y up), view angle 10
//                       degrees, fitted with factor 1.3, manipulation mode; a deferred redraw
//   setParallelView     (o)        the reset view in parallel projection, same direction; redrawn at once
//   resetView           (f, r)     model transform and zoom cleared, projection kept; redrawn at once
//   setViewX/Y/Z        (x, y, z)  parallel views along -x (+z up), -y (+z up), -z (+y up); redrawn at once
// The model, the selection and the display list are left alone.
#pragma once

class VglCanvas;

void setPerspectiveView(VglCanvas* canvas);
void setParallelView(VglCanvas* canvas);
void resetView(VglCanvas* canvas);
void setViewX(VglCanvas* canvas);
void setViewY(VglCanvas* canvas);
void setViewZ(VglCanvas* canvas);
