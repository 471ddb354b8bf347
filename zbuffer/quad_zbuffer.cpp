// quad_zbuffer.cpp - the quadrilateral's facets for the software Z-buffer: the flat base when the height is
// 0, else the prism's six faces (bottom, top, sides 1 to 4), each flat-shaded.
//
// The prism's corners come from quadPrism: the bottom ring c0..c3 runs clockwise and the top ring c4..c7
// anticlockwise seen from +z, with c4 above c0, c5 above c3, c6 above c2 and c7 above c1. A side's normal is
// quadNormal of its four corners in the order they are drawn, so every face of the prism runs
// counter-clockwise around its normal, as the OpenGL solid gives it; the flat base runs as its corners were
// given. Each corner is projected once; a facet's shade is worked out only when the facet can show
// (facets.h). Where hidden faces are culled (face_view.h), those of a prism standing on a convex base and
// wholly inside the view volume are left out.
#include "model/quad.h"

#include "model/quad_cut.h"
#include "model/quad_geometry.h"
#include "zbuffer/face_view.h"
#include "zbuffer/facets.h"

namespace {

void drawFlat(const Quad& q) {
    ZbCornerSet set;
    const double x[4] = {q.vtx[0][0], q.vtx[1][0], q.vtx[2][0], q.vtx[3][0]};
    const double y[4] = {q.vtx[0][1], q.vtx[1][1], q.vtx[2][1], q.vtx[3][1]};
    const double z[4] = {0.0, 0.0, 0.0, 0.0};
    zbProjectCorners(set, 0, 4, x, y, z);
    const int corners[4] = {0, 1, 2, 3};
    if (!zbFacetMayShow(set, corners, 4)) return;
    const double up[3] = {0.0, 0.0, 1.0}, corner[3] = {x[0], y[0], 0.0};
    double turn[3], c[4][3];
    for (int i = 0; i < 4; ++i) {
        c[i][0] = x[i];
        c[i][1] = y[i];
        c[i][2] = 0.0;
    }
    quadNormal(c[0], c[1], c[2], c[3], turn); // (0, 0, 1) for corners given anticlockwise
    zbDrawFacet(zbShadeFace(up, q.color, corner, turn[2] < 0.0 ? -1 : 1), set, corners, 4);
}

} // namespace

void Quad::drawSolidZbuffer() const {
    if (height == 0.0) { // flat: the base in stored order, facing up
        drawFlat(*this);
        return;
    }
    ZbCornerSet set;
    double c[8][3], x[8], y[8], z[8];
    quadPrism(*this, c);
    bool inside = true;
    for (int i = 0; i < 8; ++i) {
        x[i] = c[i][0];
        y[i] = c[i][1];
        z[i] = c[i][2];
    }
    zbProjectCorners(set, 0, 8, x, y, z);
    for (int i = 0; i < 8; ++i)
        inside &= set.inside[i];
    const bool cull = zbCullsHiddenFaces() && height > 0.0 && inside && quadConvex(vtx);
    for (int f = 0; f < 6; ++f) {
        const int* face = QUAD_PRISM_FACES[f];
        if (!zbFacetMayShow(set, face, 4)) continue;
        double n[3] = {0.0, 0.0, f == 0 ? -1.0 : 1.0}; // bottom faces down, top up
        if (f >= 2 && cull) {                          // which way a side faces needs no unit normal
            quadAreaVector(c[face[0]], c[face[1]], c[face[2]], c[face[3]], n);
            if (zbFaceHidden(n, c[face[0]])) continue;
        }
        if (f >= 2) quadNormal(c[face[0]], c[face[1]], c[face[2]], c[face[3]], n);
        if (cull && f < 2 && zbFaceHidden(n, c[face[0]])) continue;
        zbDrawFacet(zbShadeFace(n, color, c[face[0]], 1), set, face, 4);
    }
}
