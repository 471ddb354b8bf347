// demo_cylinders.h - a large scene for speed measurements: a grid of lit extruded cylinders in one list.
//
// CompileCylinders(list, count) compiles display list `list` holding `count` cylinders (32 sides, both caps,
// with normals) standing on z = 0 in a square grid that fills (-1, 1) x (-1, 1), their heights varying
// between 0.1 and 0.5; the scene's box is (-1, 1) x (-1, 1) x (0, 0.5). Colours are set per cylinder, so
// draw it with GL_COLOR_MATERIAL on (SetUpLighting does that). The same list is drawn by the demo program
// and by the bare-loop benchmark, so both draw exactly the same geometry.
#pragma once

constexpr float DEMO_CYLINDERS_TOP = 0.5f; // the scene's box reaches this height

void CompileCylinders(unsigned list, int count);
