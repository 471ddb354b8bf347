// prm_look_gl.cpp - a primitive's look in the OpenGL view (see prm_look_gl.h).
#include "glview/prm_look_gl.h"

#include <GL/gl.h>

#include "model/prm.h"

void setPrmColor(long color) {
    glColor3d(((color >> 16) & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, (color & 0xFF) / 255.0);
}

void drawPrmGL(const Prm& p) {
    if (!p.selected) {
        setPrmColor(p.color);
        p.drawSolidGL();
        return;
    }
    glEnable(GL_POLYGON_OFFSET_FILL); // faces slightly behind their own edges
    glPolygonOffset(1.0f, 1.0f);
    setPrmColor(p.color);
    p.drawSolidGL();
    glDisable(GL_POLYGON_OFFSET_FILL);
    drawEdgesInRed(p);
}

void drawEdgesInRed(const Prm& p) {
    glColor3d(1.0, 0.0, 0.0);
    glDisable(GL_LIGHTING);
    p.drawEdgesGL();
    glEnable(GL_LIGHTING);
}
