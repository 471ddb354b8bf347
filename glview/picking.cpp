// picking.cpp - the ground point under the mouse, the selection, its height and the valuator's height factor
// (see picking.h).
//
// Ground point. With the near point p0 (depth 0) and the far point p1 (depth 1) of the ray, the plane z = 0
// is met at t = z0 / (z0 - z1) along p0 + t (p1 - p0). The ray misses it when z0 = z1 (parallel: the views
// along X and Y) or when t lies outside [0, 1] (the plane is behind the near plane or beyond the far one).
#include "glview/picking.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "glview/height_edits.h"
#include "glview/scene_gl.h"
#include "model/model_walk.h"
#include "vgl/vgl_api.h"

void unprojectWindowPoint(int wx, int wy, double nearPoint[3], double farPoint[3]) {
    GLdouble modelview[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    gluUnProject(wx, wy, 0.0, modelview, projection, viewport, &nearPoint[0], &nearPoint[1], &nearPoint[2]);
    gluUnProject(wx, wy, 1.0, modelview, projection, viewport, &farPoint[0], &farPoint[1], &farPoint[2]);
}

int pickGroundPoint(int wx, int wy, double& gx, double& gy) {
    double p0[3] = {0, 0, 0}, p1[3] = {0, 0, 0};
    unprojectWindowPoint(wx, wy, p0, p1);
    if (p0[2] == p1[2]) return 0; // parallel to the plane
    const double t = p0[2] / (p0[2] - p1[2]);
    if (t < 0.0 || t > 1.0) return 0; // the plane is not between the near and the far point
    gx = (1.0 - t) * p0[0] + t * p1[0];
    gy = (1.0 - t) * p0[1] + t * p1[1];
    return 1;
}

Prm* findPrmAt(double gx, double gy) {
    for (Prm& p : modelPrms()) {
        if (p.isInside(gx, gy)) return &p;
    }
    return nullptr;
}

int selectPrmAt(double gx, double gy) {
    for (Prm& p : modelPrms())
        p.selected = 0;
    Prm* const previous = selectedPrm;
    selectedPrm = findPrmAt(gx, gy);
    if (selectedPrm) selectedPrm->selected = 1;
    // A large model's list takes seconds to compile: not again when the picture would not change, and
    // then only the chunks of the old and the new selection.
    if (selectedPrm != previous || !modelListValid) refreshModelList(previous, selectedPrm);
    return selectedPrm != nullptr;
}

double selectedHeightRatio() {
    return modelHead && selectedPrm ? selectedPrm->height / modelSize : 0.0;
}

int groundPointAtCanvasPoint(float x, float y, int width, int height, double& gx, double& gy) {
    const int wx = static_cast<int>(width * x), wy = static_cast<int>(height * y); // truncated
    return pickGroundPoint(wx, wy, gx, gy);
}

int pickAtCanvasPoint(float x, float y, int width, int height) {
    double gx = 0, gy = 0;
    if (!groundPointAtCanvasPoint(x, y, width, height, gx, gy)) return 0;
    selectPrmAt(gx, gy);
    return 1;
}

void setSelectedHeight(double value, VglCanvas* canvas) {
    if (!modelHead || !selectedPrm) return;
    double f = value;
    if (f < 0.01)
        f = 0.0;
    else if (f > 0.99)
        f = 1.0;
    setPrmHeight(selectedPrm, f * modelSize);
    vgl_redraw(canvas);
}
