// instance_program.h - the vertex program that builds the model's solids from one record per instance.
//
// One instanced draw walks a shared mesh of INSTANCE_MESH_VERTICES triangle corners for each instance: the
// first INSTANCE_CIRCLE_CORNERS make a circle's solid (bottom fan, top fan, wall), the last
// INSTANCE_QUAD_CORNERS a quadrilateral's prism (six faces; a flat quadrilateral uses the first face's 6). An
// instance holds a circle, a quadrilateral, or a circle and the quadrilateral that follows it in the model
// list, drawn in that order; the corners of a part the instance lacks, and those a flat solid does not use,
// all go to one point, so their triangles have no area and are dropped. A draw of the quadrilateral's part
// alone starts at corner INSTANCE_CIRCLE_CORNERS. The program makes the vertices, normals and triangles that a
// display list compiled from the primitives' immediate-mode solids holds (circle rims worked out in double
// precision, then rounded as glVertex3d rounds; each quadrilateral cut into corners 0 1 3 and 1 2 3, as Mesa
// cuts them there), and lights them as the fixed pipeline does with the scene's state: two-sided, per
// vertex, ambient from the light model and light 0, diffuse from light 0, materials following the
// primitive's colour. The fragments go through the fixed pipeline.
#pragma once

#include <GL/gl.h>

constexpr int INSTANCE_CIRCLE_CORNERS = 378; // 31 + 31 fan triangles and 64 wall triangles
constexpr int INSTANCE_QUAD_CORNERS = 36;    // 6 faces of 2 triangles
constexpr int INSTANCE_MESH_VERTICES = INSTANCE_CIRCLE_CORNERS + INSTANCE_QUAD_CORNERS;

// Instance attribute locations. The program takes doubles as pairs of 32-bit halves (packDouble2x32), the
// way they lie in memory on a little-endian machine: double attributes and uniforms have no entry point in
// every OpenGL library (OSMesa's lacks them).
constexpr GLuint INSTANCE_CENTRE = 2;             // uvec4: the circle's centre x and y (doubles)
constexpr GLuint INSTANCE_RADIUS = 3;             // uvec2: its radius (double)
constexpr GLuint INSTANCE_CIRCLE_HEIGHT_KIND = 4; // vec2: its height, kind (INSTANCE_CIRCLE_*)
constexpr GLuint INSTANCE_CIRCLE_RGB = 5;         // vec3: its colour
constexpr GLuint INSTANCE_CORNERS = 6;            // 2 x vec4: the quadrilateral's four base corners (x, y)
constexpr GLuint INSTANCE_NORMALS = 8;            // 3 x vec4: a prism's four side normals (x, y, z)
constexpr GLuint INSTANCE_QUAD_HEIGHT_KIND = 12;  // vec2: the quadrilateral's height, kind (INSTANCE_QUAD_*)
constexpr GLuint INSTANCE_QUAD_RGB = 13;          // vec3: its colour
constexpr GLuint MESH_CIRCLE_VERTEX = 0;  // vec4: rim index, on top, normal kind, part (0 circle, 1 quad)
constexpr GLuint MESH_QUAD_VERTEX = 1;    // vec4: prism corner, face, used by a prism, used by a flat one
constexpr GLuint MESH_RIM_DIRECTION = 11; // uvec4: cos t_k and sin t_k of its rim point (doubles)

constexpr float INSTANCE_CIRCLE_NONE = 0.0f;
constexpr float INSTANCE_CIRCLE_SOLID = 1.0f;
constexpr float INSTANCE_QUAD_NONE = 0.0f;
constexpr float INSTANCE_QUAD_PRISM = 1.0f;
constexpr float INSTANCE_QUAD_FLAT = 2.0f;

// Whether the current context can run the program (OpenGL 4.2 or later, compatibility profile).
bool instanceProgramSupported();
// Compiles and links the program in the current context; 0 when that fails
// (the reason goes to standard error once).
GLuint buildInstanceProgram();
