// circ_draw2d.cpp - the circle on the active 2D canvas, in world coordinates: its rim with a mark at each of
// the four control points, or the filled disc.
#include "model/circ.h"

#include "canvas2d/canvas2d.h"

void Circ::drawOutline2D() const {
    c2dArc(cx, cy, 2 * radius, 2 * radius, 0.0, 360.0);
    c2dMark(cx + radius, cy);
    c2dMark(cx, cy + radius);
    c2dMark(cx - radius, cy);
    c2dMark(cx, cy - radius);
}

void Circ::drawFilled2D() const {
    c2dSector(cx, cy, 2 * radius, 2 * radius, 0.0, 360.0);
}
