// circle_steps.h - how a circle is cut into segments for drawing, shared by the OpenGL solids and the
// software renderer's facets so that both show the same polygon.
//
// The rim has CIRCLE_SEGMENTS points P0 ... P31, P_k = (cx + r cos t_k, cy + r sin t_k), with t_0 = 0 and
// t_(k+1) = t_k + CIRCLE_STEP added up in double precision (not k times the step).
#pragma once

constexpr int CIRCLE_SEGMENTS = 32;
constexpr double CIRCLE_STEP = 0.196349540875; // radians, 2 pi / 32 to twelve places

// The rim points of the circle of centre (cx, cy) and radius r: rim[k][0] = x, rim[k][1] = y.
void circleRim(double cx, double cy, double r, double rim[CIRCLE_SEGMENTS][2]);
// Every step-th of them (step 1, 2, 4, 8, ...: P0, P_step, P_2step, ...) into rim; returns how many.
int circleRimEvery(double cx, double cy, double r, int step, double rim[][2]);
// The polygon a circle is drawn with when it gets fewer sides (4, 8, 16 or 32): every (32 / sides)-th rim
// point, the radius scaled so that the polygon keeps the area of the 32-sided one (circleAreaScale).
void circleSideRim(double cx, double cy, double r, int sides, double rim[][2]);
// That scale for 4, 8, 16 and 32 sides (1 for 32): a regular polygon of n sides inscribed in radius r has
// area n r^2 sin(2 pi / n) / 2.
double circleAreaScale(int sides);
