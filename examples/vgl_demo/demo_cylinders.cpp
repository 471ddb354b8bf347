// demo_cylinders.cpp - see demo_cylinders.h.
#include "examples/vgl_demo/demo_cylinders.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr int kSides = 32;
constexpr float kStep = 6.283185307f / kSides;

// One cylinder of radius r at (cx, cy), from z = 0 to z = h: the side as a strip, then the two caps.
void cylinder(float cx, float cy, float r, float h) {
    glBegin(GL_QUAD_STRIP);
    // The loop runs through i = kSides, so the first pair of vertices is repeated at a full turn
    // and closes the side: 33 pairs give 32 quads.
    for (int i = 0; i <= kSides; ++i) {
        const float c = std::cos(i * kStep), s = std::sin(i * kStep);
        glNormal3f(c, s, 0.0f);
        glVertex3f(cx + r * c, cy + r * s, 0.0f);
        glVertex3f(cx + r * c, cy + r * s, h);
    }
    glEnd();
    glBegin(GL_POLYGON);
    glNormal3f(0.0f, 0.0f, 1.0f);
    for (int i = 0; i < kSides; ++i)
        glVertex3f(cx + r * std::cos(i * kStep), cy + r * std::sin(i * kStep), h);
    glEnd();
    glBegin(GL_POLYGON);
    glNormal3f(0.0f, 0.0f, -1.0f);
    // Walking the angles backwards makes this cap counter-clockwise when seen from below, in
    // agreement with its downward normal.
    for (int i = kSides - 1; i >= 0; --i)
        glVertex3f(cx + r * std::cos(i * kStep), cy + r * std::sin(i * kStep), 0.0f);
    glEnd();
}

} // namespace

void CompileCylinders(unsigned list, int count) {
    // Smallest square grid that holds count cylinders: 10 gives side 4 and cell 0.5, with the last
    // cells left empty.
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    const float cell = 2.0f / side;
    glNewList(list, GL_COMPILE);
    for (int i = 0; i < count; ++i) {
        const int row = i / side, column = i % side;
        // The remainder is 0 to 16, so heights span 0.1 to 0.5; row 1, column 2 gives 33 % 17 =
        // 16, the full 0.5.
        const float h = 0.1f + 0.4f * static_cast<float>((row * 7 + column * 13) % 17) / 16.0f;
        glColor3f(0.3f + 0.6f * column / side, 0.4f, 0.9f - 0.6f * row / side);
        cylinder(-1.0f + cell * (column + 0.5f), -1.0f + cell * (row + 0.5f), cell * 0.4f, h);
    }
    glEndList();
}
