// axes_triad.cpp - the orientation triad in the corner of the main view (see axes_triad.h).
//
// World axis i goes, in eye space, along column i of the model-view's upper 3 x 3 (its translation does not
// turn it). The camera may scale the model, so each column is brought to length 1. The triad is drawn with
// an identity model-view in an orthographic box of [-1.5, 1.5] on each side, so that a unit axis seen end on
// or lying across the screen stays inside the square, its letter too.
#include "glview/axes_triad.h"

#include <GL/gl.h>

#include <cmath>

#include "glview/software_scene.h"

bool axesTriadShown = false;

namespace {

constexpr double kBox = 1.5;      // the orthographic half-width
constexpr double kLabelAt = 1.18; // letters a little beyond the tips
const float kColours[3][3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
const char kLetters[3] = {'X', 'Y', 'Z'};

void drawAxis(const double direction[3], int axis, unsigned listBase) {
    glColor3fv(kColours[axis]);
    glBegin(GL_LINES);
    glVertex3d(0.0, 0.0, 0.0);
    glVertex3d(direction[0], direction[1], direction[2]);
    glEnd();
    if (listBase == 0) return; // no glyphs: list numbers from 0 could name other lists
    glRasterPos3d(kLabelAt * direction[0], kLabelAt * direction[1], kLabelAt * direction[2]);
    glListBase(listBase);
    glCallLists(1, GL_UNSIGNED_BYTE, &kLetters[axis]);
}

} // namespace

void toggleAxesTriad() {
    axesTriadShown = !axesTriadShown;
}

void triadDirection(const double modelview[16], int axis, double direction[3]) {
    const double* column = modelview + 4 * axis;
    const double length = std::sqrt(column[0] * column[0] + column[1] * column[1] + column[2] * column[2]);
    for (int i = 0; i < 3; ++i)
        direction[i] = length > 0.0 ? column[i] / length : 0.0;
}

void drawAxesTriad(unsigned listBase) {
    if (!axesTriadShown || inSelectionPass()) return;
    double modelview[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glPushAttrib(GL_VIEWPORT_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_LIST_BIT);
    glViewport(AXES_TRIAD_MARGIN, AXES_TRIAD_MARGIN, AXES_TRIAD_SIZE, AXES_TRIAD_SIZE);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST); // over the model
    glLineWidth(2.0f);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-kBox, kBox, -kBox, kBox, -kBox, kBox);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    for (int axis = 0; axis < 3; ++axis) {
        double direction[3];
        triadDirection(modelview, axis, direction);
        drawAxis(direction, axis, listBase);
    }
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}
