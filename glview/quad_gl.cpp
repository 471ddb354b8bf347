// quad_gl.cpp - the quadrilateral's OpenGL solid and edges: a prism with one flat normal per face.
//
// The prism's corners come from quadPrism, which orders both rings so that every face looks outwards
// whichever way the corners were given. A quadrilateral of height 0 is its base alone, facing up.
#include "model/quad.h"

#include "model/quad_geometry.h"

#include <GL/gl.h>

namespace {

void vertex(const double p[3]) {
    glVertex3d(p[0], p[1], p[2]);
}

} // namespace

void Quad::drawSolidGL() const {
    if (height == 0.0) { // flat: the base alone, facing up
        glBegin(GL_QUADS);
        glNormal3d(0.0, 0.0, 1.0);
        for (const auto& corner : vtx)
            glVertex3d(corner[0], corner[1], 0.0);
        glEnd();
        return;
    }
    double c[8][3];
    quadPrism(*this, c);
    glBegin(GL_QUADS);
    for (int f = 0; f < 6; ++f) {
        const int* face = QUAD_PRISM_FACES[f];
        if (f == 0) {
            glNormal3d(0.0, 0.0, -1.0);
        } else if (f == 1) {
            glNormal3d(0.0, 0.0, 1.0);
        } else {
            double n[3];
            quadNormal(c[face[0]], c[face[1]], c[face[2]], c[face[3]], n);
            glNormal3dv(n);
        }
        for (int k = 0; k < 4; ++k)
            vertex(c[face[k]]);
    }
    glEnd();
}

void Quad::drawEdgesGL() const {
    if (height == 0.0) { // flat: the outline and its corners
        glBegin(GL_LINE_LOOP);
        for (const auto& corner : vtx)
            glVertex3d(corner[0], corner[1], 0.0);
        glEnd();
        glBegin(GL_POINTS);
        for (const auto& corner : vtx)
            glVertex3d(corner[0], corner[1], 0.0);
        glEnd();
        return;
    }
    double c[8][3];
    quadPrism(*this, c);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 4; ++i)
        vertex(c[i]);
    glEnd();
    glBegin(GL_LINE_LOOP);
    for (int i = 4; i < 8; ++i)
        vertex(c[i]);
    glEnd();
    glBegin(GL_LINES);
    static const int verticals[4][2] = {{0, 4}, {1, 7}, {2, 6}, {3, 5}};
    for (const auto& v : verticals) {
        vertex(c[v[0]]);
        vertex(c[v[1]]);
    }
    glEnd();
    glBegin(GL_POINTS);
    for (int i = 0; i < 8; ++i)
        vertex(c[i]);
    glEnd();
}
