// quad_zbuffer.cpp - the quadrilateral's facets for the software Z-buffer: the flat base when the height is
// 0, else the prism's six faces (bottom, top, sides 1 to 4), each flat-shaded.
//
// The prism's corners come from quadPrism: the bottom ring c0..c3 runs clockwise and the top ring c4..c7
// anticlockwise seen from +z, with c4 above c0, c5 above c3, c6 above c2 and c7 above c1. A side's normal is
// quadNormal of its four corners in the order they are drawn.
#include "model/quad.h"

#include "model/quad_geometry.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"
#include "zbuffer/shading.h"

namespace {

// One flat-shaded facet through the given world corners, in order.
void facet(const double normal[3], long color, const double* const corners[4]) {
    zbBeginPolygon(zbShade(normal, color));
    for (int i = 0; i < 4; ++i) {
        double x = corners[i][0], y = corners[i][1], z = corners[i][2];
        prjTransformPoint(x, y, z);
        zbAddVertex(x, y, z);
    }
    zbEndPolygon();
}

} // namespace

void Quad::drawSolidZbuffer() const {
    if (height == 0.0) { // flat: the base in stored order, facing up
        double base[4][3];
        for (int i = 0; i < 4; ++i) {
            base[i][0] = vtx[i][0];
            base[i][1] = vtx[i][1];
            base[i][2] = 0.0;
        }
        const double up[3] = {0.0, 0.0, 1.0};
        const double* const corners[4] = {base[0], base[1], base[2], base[3]};
        facet(up, color, corners);
        return;
    }
    double c[8][3];
    quadPrism(*this, c);
    static const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 1},
                                    {1, 7, 6, 2}, {2, 6, 5, 3}, {3, 5, 4, 0}};
    for (int f = 0; f < 6; ++f) {
        const double* const corners[4] = {c[faces[f][0]], c[faces[f][1]], c[faces[f][2]], c[faces[f][3]]};
        double n[3] = {0.0, 0.0, f == 0 ? -1.0 : 1.0}; // bottom faces down, top up
        if (f >= 2) quadNormal(corners[0], corners[1], corners[2], corners[3], n);
        facet(n, color, corners);
    }
}
