// instance_program.h - the vertex program that builds every primitive's solid from one record per primitive.
//
// One instanced draw walks a shared mesh of INSTANCE_MESH_VERTICES triangle corners for each primitive: a
// circle uses all of them (bottom fan, top fan, wall), a quadrilateral's prism the first 36 (six faces), a
// flat quadrilateral the first 6; the corners a primitive does not use all go to one point, so their
// triangles have no area and are dropped. The program makes the vertices, normals and triangles that a
// display list compiled from the primitives' immediate-mode solids holds (circle rims worked out in double
// precision, then rounded as glVertex3d rounds; each quadrilateral cut into corners 0 1 3 and 1 2 3, as Mesa
// cuts them there), and lights them as the fixed pipeline does with the scene's state: two-sided, per
// vertex, ambient from the light model and light 0, diffuse from light 0, materials following the
// primitive's colour. The fragments go through the fixed pipeline.
#pragma once

#include <GL/gl.h>

constexpr int INSTANCE_MESH_VERTICES = 378; // a circle: 31 + 31 fan triangles and 64 wall triangles

// Instance attribute locations. The program takes doubles as pairs of 32-bit halves (packDouble2x32), the
// way they lie in memory on a little-endian machine: double attributes and uniforms have no entry point in
// every OpenGL library (OSMesa's lacks them).
constexpr GLuint INSTANCE_CENTRE = 2;      // uvec4: a circle's centre x and y (doubles)
constexpr GLuint INSTANCE_RADIUS = 3;      // uvec2: its radius (double)
constexpr GLuint INSTANCE_HEIGHT_KIND = 4; // vec2: height, kind (INSTANCE_KIND_*)
constexpr GLuint INSTANCE_RGB = 5;         // vec3: colour
constexpr GLuint INSTANCE_CORNERS = 6;     // 2 x vec4: a quadrilateral's four base corners (x, y)
constexpr GLuint INSTANCE_NORMALS = 8;     // 3 x vec4: a prism's four side normals (x, y, z)
constexpr GLuint MESH_CIRCLE_VERTEX = 0;   // vec4: rim index, on top, normal kind, used
constexpr GLuint MESH_QUAD_VERTEX = 1;     // vec4: prism corner, face, used by a prism, used by a flat one
constexpr GLuint MESH_RIM_DIRECTION = 11;  // uvec4: cos t_k and sin t_k of its rim point (doubles)

constexpr float INSTANCE_KIND_CIRCLE = 0.0f;
constexpr float INSTANCE_KIND_PRISM = 1.0f;
constexpr float INSTANCE_KIND_FLAT_QUAD = 2.0f;

// Whether the current context can run the program (OpenGL 4.2 or later, compatibility profile).
bool instanceProgramSupported();
// Compiles and links the program in the current context; 0 when that fails
// (the reason goes to standard error once).
GLuint buildInstanceProgram();
