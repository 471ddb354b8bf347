// quad_gl.cpp - the quadrilateral's OpenGL solid and edges: a prism with one flat normal per face.
//
// The prism's corners come from quadPrism, which orders both rings so that every face looks outwards
// whichever way the corners were given. A quadrilateral of height 0 is its base alone, facing up.
//
// A convex base is given to OpenGL as one quadrilateral per face. A base that is not (an arrowhead, a
// bow-tie) is cut into the two triangles of quad_cut.h, which OpenGL draws as the shape the model file
// describes (four corners as one OpenGL quadrilateral are undefined unless convex): the bottom and the top
// are those triangles, a bow-tie's walls are the six pieces of its sides, an arrowhead's its four sides.
#include "model/quad.h"

#include "model/quad_cut.h"
#include "model/quad_geometry.h"

#include <GL/gl.h>

#include <cmath>
#include <initializer_list>

namespace {

void vertex(const double p[3]) {
    glVertex3d(p[0], p[1], p[2]);
}

// The cut's triangles at height z, with normal (0, 0, nz), each running anticlockwise seen from +z when up
// is true, else clockwise.
void drawCutFace(const QuadCut& cut, double z, double nz, bool up) {
    glNormal3d(0.0, 0.0, nz);
    for (const auto& t : cut.triangle) {
        const int order[3] = {t[0], up ? t[1] : t[2], up ? t[2] : t[1]};
        for (int i : order)
            glVertex3d(cut.point[i][0], cut.point[i][1], z);
    }
}

// The walls on the cut outline's edges (the inside on their left): each from z = 0 to the height, with its
// outward normal, running anticlockwise seen from outside.
void drawCutWalls(const QuadCut& cut, double height) {
    for (int e = 0; e < cut.edgeCount; ++e) {
        const double* a = cut.point[cut.edge[e][0]];
        const double* b = cut.point[cut.edge[e][1]];
        const double dx = b[0] - a[0], dy = b[1] - a[1], length = std::sqrt(dx * dx + dy * dy);
        if (length == 0.0) continue; // a piece of no length has no wall
        glNormal3d(dy / length, -dx / length, 0.0);
        const double corners[4][3] = {
            {a[0], a[1], 0.0}, {b[0], b[1], 0.0}, {b[0], b[1], height}, {a[0], a[1], height}};
        for (int k : {0, 1, 2, 0, 2, 3})
            vertex(corners[k]);
    }
}

// The prism's four sides, each with its own normal, inside glBegin (GL_QUADS).
void emitSides(const double c[8][3]) {
    for (int f = 2; f < 6; ++f) {
        const int* face = QUAD_PRISM_FACES[f];
        double n[3];
        quadNormal(c[face[0]], c[face[1]], c[face[2]], c[face[3]], n);
        glNormal3dv(n);
        for (int k = 0; k < 4; ++k)
            vertex(c[face[k]]);
    }
}

// A base that is not convex: its cut triangles, and the prism's walls on the cut's outline.
void drawCutSolid(const Quad& q) {
    QuadCut cut;
    cutQuad(q.vtx, cut);
    glBegin(GL_TRIANGLES);
    if (q.height == 0.0) { // flat: facing up, its corners turning as they were given, as a convex one's do
        double turn[3];
        const double c[4][3] = {{q.vtx[0][0], q.vtx[0][1], 0.0},
                                {q.vtx[1][0], q.vtx[1][1], 0.0},
                                {q.vtx[2][0], q.vtx[2][1], 0.0},
                                {q.vtx[3][0], q.vtx[3][1], 0.0}};
        quadAreaVector(c[0], c[1], c[2], c[3], turn);
        drawCutFace(cut, 0.0, 1.0, turn[2] >= 0.0);
        glEnd();
        return;
    }
    drawCutFace(cut, 0.0, -1.0, false);
    drawCutFace(cut, q.height, 1.0, true);
    if (cut.pointCount == 5) {
        drawCutWalls(cut, q.height);
        glEnd();
        return;
    }
    glEnd();
    double c[8][3];
    quadPrism(q, c);
    glBegin(GL_QUADS);
    emitSides(c);
    glEnd();
}

} // namespace

void Quad::drawSolidGL() const {
    if (!quadConvex(vtx)) {
        drawCutSolid(*this);
        return;
    }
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
    for (int f = 0; f < 2; ++f) { // bottom facing down, top up
        glNormal3d(0.0, 0.0, f == 0 ? -1.0 : 1.0);
        for (int k = 0; k < 4; ++k)
            vertex(c[QUAD_PRISM_FACES[f][k]]);
    }
    emitSides(c);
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
