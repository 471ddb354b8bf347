// circ_gl.cpp - the circle's OpenGL solid and edges: a 32-sided cylinder, smooth-lit on the wall.
//
// The discs are triangle fans hung from rim point P0 (the centre is not a vertex). The wall is one block of
// quadrilaterals, one per segment, each vertex carrying the outward radial normal of its own rim point, so
// lighting varies smoothly around the wall. A circle of height 0 is only its bottom disc.
#include "model/circ.h"

#include "model/circle_steps.h"

#include <GL/gl.h>
#include <cmath>

namespace {

void drawDisc(const double rim[CIRCLE_SEGMENTS][2], double z, double normalZ) {
    glBegin(GL_TRIANGLE_FAN);
    glNormal3d(0.0, 0.0, normalZ);
    for (int k = 0; k <= CIRCLE_SEGMENTS; ++k) {
        const double* p = rim[k % CIRCLE_SEGMENTS];
        glVertex3d(p[0], p[1], z);
    }
    glEnd();
}

void radialNormal(const Circ& c, const double p[2]) {
    double dx = p[0] - c.cx, dy = p[1] - c.cy;
    double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0) length = 1.0; // a circle of radius 0: a zero normal (its wall has no area anyway)
    glNormal3d(dx / length, dy / length, 0.0);
}

void drawRim(const double rim[CIRCLE_SEGMENTS][2], double z) {
    glBegin(GL_LINE_LOOP);
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k)
        glVertex3d(rim[k][0], rim[k][1], z);
    glEnd();
    glBegin(GL_POINTS);
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k)
        glVertex3d(rim[k][0], rim[k][1], z);
    glEnd();
}

} // namespace

void Circ::drawSolidGL() const {
    double rim[CIRCLE_SEGMENTS][2];
    circleRim(cx, cy, radius, rim);
    drawDisc(rim, 0.0, -1.0);
    if (height == 0.0) return; // flat: the base alone
    drawDisc(rim, height, 1.0);

    glBegin(GL_QUADS);
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        const double* p = rim[k];
        const double* q = rim[(k + 1) % CIRCLE_SEGMENTS];
        radialNormal(*this, p);
        glVertex3d(p[0], p[1], height);
        glVertex3d(p[0], p[1], 0.0);
        radialNormal(*this, q);
        glVertex3d(q[0], q[1], 0.0);
        glVertex3d(q[0], q[1], height);
    }
    glEnd();
}

void Circ::drawEdgesGL() const {
    double rim[CIRCLE_SEGMENTS][2];
    circleRim(cx, cy, radius, rim);
    drawRim(rim, 0.0);
    if (height == 0.0) return; // flat: one rim
    drawRim(rim, height);

    glBegin(GL_LINES);
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        glVertex3d(rim[k][0], rim[k][1], height);
        glVertex3d(rim[k][0], rim[k][1], 0.0);
    }
    glEnd();
}
