// model_views.h - views of a small test model for the OpenGL model view's tests: cameras from above, from
// below, along an axis, through a scaled model-view and from inside the solids; and the solids they look at.
#pragma once

#include <GL/gl.h>

#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"

struct ModelView {
    const char* name;
    double tilt, turn; // degrees about x, then about z
    double scale;      // a model-view scale (the view library's wheel)
    bool parallel;
    double eyeDistance; // perspective: the eye's distance from the model's centre
};

constexpr ModelView MODEL_VIEWS[] = {
    {"from above", -35, 20, 1.0, false, 3.0},
    {"from below", 150, -30, 1.0, false, 3.0},
    {"parallel, along y", -90, 0, 1.0, true, 0},
    {"scaled model-view", -50, 60, 1.7, false, 3.0},
    {"close, inside the solids", -80, 10, 1.0, false, 0.25},
};

// A camera on the model's box, centred and fitted to a unit size, on a viewport of size x size.
inline void loadModelView(const ModelView& v, int size) {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    modelBox(xmin, xmax, ymin, ymax);
    double extent = xmax - xmin > ymax - ymin ? xmax - xmin : ymax - ymin;
    if (extent <= 0) extent = 1;
    glViewport(0, 0, size, size);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (v.parallel)
        glOrtho(-0.8, 0.8, -0.8, 0.8, -10, 10);
    else
        glFrustum(-0.05, 0.05, -0.05, 0.05, 0.1, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (!v.parallel) glTranslated(0, 0, -v.eyeDistance);
    glRotated(v.tilt, 1, 0, 0);
    glRotated(v.turn, 0, 0, 1);
    glScaled(v.scale / extent, v.scale / extent, v.scale / extent);
    glTranslated(-(xmin + xmax) / 2, -(ymin + ymax) / 2, -extent / 8);
}

inline Circ* testCircle(double cx, double cy, double r, double h, long color) {
    Circ* c = new Circ(false);
    c->cx = cx;
    c->cy = cy;
    c->radius = r;
    c->height = h;
    c->color = color;
    return c;
}

inline Quad* testQuad(const double (&xy)[4][2], double h, long color) {
    Quad* q = new Quad(false);
    for (int k = 0; k < 4; ++k)
        q->setVertex(k, xy[k][0], xy[k][1]);
    q->height = h;
    q->color = color;
    return q;
}

// Every kind of solid: tall and flat circles (one of radius 0), prisms given either way round, a flat
// quadrilateral, a bent one, and (unless equalDepths is false) faces at equal depths where the list's
// order decides. Where two faces lie in one plane, which shows at a pixel is decided by the rounding of
// their depths, which only the same rasteriser reproduces.
inline void buildEveryKindOfSolid(bool equalDepths = true) {
    testCircle(0.3, 0.2, 1.1, 1.5, 0xC03020);
    testCircle(2.9, 0.1, 0.7, 0.0, 0x20C030);
    testCircle(1.5, 2.5, 0.0, 1.0, 0x2030C0);
    testQuad({{2, 2}, {4, 2}, {4, 4}, {2, 4}}, 1.5, 0xE0E020); // anticlockwise, same top as the first circle
    testQuad({{-2, 2}, {-2, 4}, {0, 4}, {0, 2}}, 0.8, 0x20E0E0); // clockwise
    testQuad({{-2, -2}, {0, -2.5}, {0.5, -0.5}, {-2.2, 0}}, 0.0, 0xE020E0);
    testQuad({{1, -3}, {3.5, -2.6}, {3, -1}, {1.4, -1.2}}, 2.0, 0x808080);
    if (!equalDepths) return;
    testCircle(3.0, 3.0, 0.9, 1.5, 0x604020); // its top level with the square under it: drawn after, it loses
    testQuad({{0, 0.2}, {1, 0.2}, {1, 1.2}, {0, 1.2}}, 1.5, 0x4060A0); // level with the first circle's top
}
