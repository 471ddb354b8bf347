// quad_draw2d.cpp - the quadrilateral on the active 2D canvas, in world coordinates: the closed outline
// through its corners with a mark at each, or the filled polygon.
#include "model/quad.h"

#include "canvas2d/canvas2d.h"

void Quad::drawOutline2D() const {
    c2dBegin(C2D_CLOSED_LINES);
    for (int i = 0; i < 4; ++i)
        c2dVertex(vtx[i][0], vtx[i][1]);
    c2dEnd();
    for (int i = 0; i < 4; ++i)
        c2dMark(vtx[i][0], vtx[i][1]);
}

void Quad::drawFilled2D() const {
    c2dBegin(C2D_FILL);
    for (int i = 0; i < 4; ++i)
        c2dVertex(vtx[i][0], vtx[i][1]);
    c2dEnd();
}
