// demo_scene.cpp - the demo's lit box and floor (see demo_scene.h).
#include "examples/vgl_demo/demo_scene.h"

#include <GL/gl.h>

namespace {

// One face of an axis-aligned box: its outward normal and four corners, counter-clockwise from outside.
struct Face {
    float normal[3];
    float corners[4][3];
};

// The box (-0.5, 0.5) x (-0.5, 0.5) x (0, 1).
const Face boxFaces[] = {
    {{0, 0, 1}, {{-0.5f, -0.5f, 1}, {0.5f, -0.5f, 1}, {0.5f, 0.5f, 1}, {-0.5f, 0.5f, 1}}},
    {{0, 0, -1}, {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}},
    {{1, 0, 0}, {{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, 0.5f, 1}, {0.5f, -0.5f, 1}}},
    {{-1, 0, 0}, {{-0.5f, -0.5f, 0}, {-0.5f, -0.5f, 1}, {-0.5f, 0.5f, 1}, {-0.5f, 0.5f, 0}}},
    {{0, 1, 0}, {{-0.5f, 0.5f, 0}, {-0.5f, 0.5f, 1}, {0.5f, 0.5f, 1}, {0.5f, 0.5f, 0}}},
    {{0, -1, 0}, {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, -0.5f, 1}, {-0.5f, -0.5f, 1}}},
};

void drawFace(const Face& face) {
    glNormal3fv(face.normal);
    for (const auto& corner : face.corners)
        glVertex3fv(corner);
}

} // namespace

void SetUpLighting() {
    glClearColor(0.15f, 0.15f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    const GLfloat position[4] = {2.0f, -3.0f, 4.0f, 1.0f}; // world coordinates: the camera is loaded
    glLightfv(GL_LIGHT0, GL_POSITION, position);
}

void DrawScene() {
    glLoadName(DEMO_NAME_FLOOR);
    glColor3f(0.35f, 0.6f, 0.35f);
    glBegin(GL_QUADS);
    glNormal3f(0, 0, 1);
    glVertex3f(-1, -1, 0);
    glVertex3f(1, -1, 0);
    glVertex3f(1, 1, 0);
    glVertex3f(-1, 1, 0);
    glEnd();

    glLoadName(DEMO_NAME_BOX);
    glColor3f(0.85f, 0.45f, 0.2f);
    glEnable(GL_POLYGON_OFFSET_FILL); // the box's bottom face lies on the floor
    glPolygonOffset(-1, -1);
    glBegin(GL_QUADS);
    for (const Face& face : boxFaces)
        drawFace(face);
    glEnd();
    glDisable(GL_POLYGON_OFFSET_FILL);
}
