// gl_capture.h - records what a drawing function sends to OpenGL, through OpenGL's own feedback mode.
//
// The drawing runs twice in feedback mode under an orthographic view of the box [-10, 10]^3 (identity
// model-view) with lighting set up so that the lit colour of a vertex spells its normal: three directional
// lights along +x, +y, +z, one per colour channel, give max(n, 0) per axis; the second run with the lights
// along -x, -y, -z gives max(-n, 0); their difference is n. Positions come back in world coordinates.
// OpenGL reports polygons as triangles (a fan as its triangles, a quadrilateral as two), line loops and line
// lists as segments, points one by one.
#pragma once

#include <functional>
#include <vector>

struct CapturedVertex {
    double pos[3];    // world coordinates
    double normal[3]; // the current normal when the vertex was sent (polygons only)
};

struct CapturedPrimitive {
    enum Kind { Triangle, Line, Point } kind;
    std::vector<CapturedVertex> vertices; // 3, 2 or 1
};

// What draw() emits, in order. Needs a current context of 64 x 64 pixels; leaves the GL state as it found it.
std::vector<CapturedPrimitive> captureDrawing(const std::function<void()>& draw);
