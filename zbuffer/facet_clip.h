// facet_clip.h - a facet cut to the view volume, as OpenGL cuts a polygon that reaches outside it.
//
// The corners are given in clip coordinates (x, y, z, w: NDC times w), so that a corner behind the eye is
// handled as well as one beside the view. The polygon is cut by the six planes -w <= x, y, z <= w in turn
// (Sutherland and Hodgman: each plane keeps the corners on its inner side and adds one where an edge
// crosses it), then divided by w. What comes out lies in the unit cube: the division's rounding may take a
// coordinate a hair past 1, and it is put back on the cube.
#pragma once

// Corners a cut facet may have: a convex one of up to 32 corners gains at most one per plane, a concave
// quadrilateral a few more.
constexpr int ZB_MAX_CLIPPED_CORNERS = 48;

// Cuts the polygon of `count` corners (3 to 32) to the view volume; writes its corners in NDC (x, y, z each)
// to ndc and returns their number, 0 when nothing is left (fewer than 3 corners, or a corner not a number).
// A cut that would need more than ZB_MAX_CLIPPED_CORNERS corners leaves nothing either.
int zbClipToViewVolume(const double clip[][4], int count, double ndc[][3]);
