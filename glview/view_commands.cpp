// view_commands.cpp - the view commands as call sequences on the canvas (see view_commands.h).
#include "glview/view_commands.h"

#include "vgl/vgl_api.h"

namespace {

constexpr float kConicViewAngle = 10.0f; // degrees (the camera's default is 45)
constexpr float kFitFactor = 1.3f;

// A parallel view looking along (dx, dy, dz) with the given up vector.
void setAxisView(VglCanvas* canvas, float dx, float dy, float dz, float ux, float uy, float uz) {
    vgl_reset_view(canvas);
    vgl_set_parallel(canvas, 1);
    vgl_set_view_dir(canvas, dx, dy, dz);
    vgl_set_up(canvas, ux, uy, uz);
    vgl_redraw(canvas);
}

} // namespace

void setPerspectiveView(VglCanvas* canvas) {
    vgl_reset_view(canvas);
    vgl_set_parallel(canvas, 0);
    vgl_set_angle(canvas, kConicViewAngle);
    vgl_set_mode(canvas, VGL_MODE_MANIP);
    vgl_fit(canvas, 0.0f, 0.0f, -1.0f, kFitFactor);
    vgl_set_up(canvas, 0.0f, 1.0f, 0.0f);
    vgl_post_redraw(canvas);
}

void setParallelView(VglCanvas* canvas) {
    vgl_reset_view(canvas);
    vgl_set_parallel(canvas, 1);
    vgl_redraw(canvas);
}

void resetView(VglCanvas* canvas) {
    vgl_reset_view(canvas);
    vgl_redraw(canvas);
}

void setViewX(VglCanvas* canvas) {
    setAxisView(canvas, -1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

void setViewY(VglCanvas* canvas) {
    setAxisView(canvas, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f, 1.0f);
}

void setViewZ(VglCanvas* canvas) {
    setAxisView(canvas, 0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f);
}
