// axes_triad.h - the X/Y/Z triad in the lower-left corner of the main view (the e key), which turns with the
// model: X red, Y green, Z blue, each line labelled with its letter at its tip.
//
// It is drawn after the model, over it, in a square of AXES_TRIAD_SIZE pixels AXES_TRIAD_MARGIN from the
// corner, with the directions of the world axes in the eye space of the current model-view matrix (the
// camera's turn only: neither its place nor its scale). The viewport, the matrices and every enable it changes
// are put back, so picks, measurements and the snapshot, which read the matrices of the last redraw, see the
// model's. It is off at start; an OpenGL selection pass never draws it.
#pragma once

constexpr int AXES_TRIAD_SIZE = 96;  // pixels
constexpr int AXES_TRIAD_MARGIN = 6; // pixels from the left and the bottom edge

extern bool axesTriadShown; // false at start
void toggleAxesTriad();
// Draws the triad when it is shown, with the glyph lists from listBase for its letters (none when 0).
void drawAxesTriad(unsigned listBase);
// The eye-space direction of world axis `axis` (0 x, 1 y, 2 z) under a column-major model-view matrix: the
// axis's column of the upper 3 x 3, of length 1 (0, 0, 0 for a column of no length).
void triadDirection(const double modelview[16], int axis, double direction[3]);
