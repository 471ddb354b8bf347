// quad_zbuffer.cpp - the quadrilateral's facets for the software Z-buffer: the flat base when the height is
// 0, else the prism's six faces (bottom, top, sides 1 to 4), each flat-shaded.
//
// The prism's corners come from quadPrism: the bottom ring c0..c3 runs clockwise and the top ring c4..c7
// anticlockwise seen from +z, with c4 above c0, c5 above c3, c6 above c2 and c7 above c1. A side's normal is
// quadNormal of its four corners in the order they are drawn. Each corner is projected once; a facet's
// shade is worked out only when the facet can show (facets.h).
#include "model/quad.h"

#include "model/quad_geometry.h"
#include "zbuffer/facets.h"
#include "zbuffer/shading.h"

void Quad::drawSolidZbuffer() const {
    if (height == 0.0) { // flat: the base in stored order, facing up
        ZbCorner base[4];
        for (int i = 0; i < 4; ++i)
            zbProjectCorner(vtx[i][0], vtx[i][1], 0.0, base[i]);
        const ZbCorner* const corners[4] = {&base[0], &base[1], &base[2], &base[3]};
        if (!zbFacetMayShow(corners, 4)) return;
        const double up[3] = {0.0, 0.0, 1.0};
        zbDrawFacet(zbShade(up, color), corners, 4);
        return;
    }
    double c[8][3];
    quadPrism(*this, c);
    ZbCorner p[8];
    for (int i = 0; i < 8; ++i)
        zbProjectCorner(c[i][0], c[i][1], c[i][2], p[i]);
    static const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 1},
                                    {1, 7, 6, 2}, {2, 6, 5, 3}, {3, 5, 4, 0}};
    for (int f = 0; f < 6; ++f) {
        const int* face = faces[f];
        const ZbCorner* const corners[4] = {&p[face[0]], &p[face[1]], &p[face[2]], &p[face[3]]};
        if (!zbFacetMayShow(corners, 4)) continue;
        double n[3] = {0.0, 0.0, f == 0 ? -1.0 : 1.0}; // bottom faces down, top up
        if (f >= 2) quadNormal(c[face[0]], c[face[1]], c[face[2]], c[face[3]], n);
        zbDrawFacet(zbShade(n, color), corners, 4);
    }
}
