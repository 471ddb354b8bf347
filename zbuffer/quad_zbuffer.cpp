// quad_zbuffer.cpp - the quadrilateral's facets for the snapshot: the flat base when the height is 0, else
// the prism's six faces (bottom, top, sides 1 to 4), each flat-shaded (shading.h).
//
// The prism's corners come from quadPrism: the bottom ring c0..c3 runs clockwise and the top ring c4..c7
// anticlockwise seen from +z, with c4 above c0, c5 above c3, c6 above c2 and c7 above c1. A side's normal is
// quadNormal of its four corners in the order they are drawn. Each corner is projected once; a facet's shade
// is worked out only when the facet can show (facets.h).
#include "model/quad.h"

#include "model/quad_geometry.h"
#include "zbuffer/facets.h"
#include "zbuffer/prm_facets.h"
#include "zbuffer/shading.h"

bool zbProjectFlatQuad(const ZbRaster& r, const Quad& q, ZbCornerSet& set) {
    const double x[4] = {q.vtx[0][0], q.vtx[1][0], q.vtx[2][0], q.vtx[3][0]};
    const double y[4] = {q.vtx[0][1], q.vtx[1][1], q.vtx[2][1], q.vtx[3][1]};
    const double z[4] = {0.0, 0.0, 0.0, 0.0};
    zbProjectCorners(r, set, 0, 4, x, y, z);
    return zbFacetMayShow(r, set, ZB_FLAT_QUAD_CORNERS, 4);
}

namespace {

void drawFlat(ZbRaster& r, const Quad& q) {
    ZbCornerSet set;
    if (!zbProjectFlatQuad(r, q, set)) return;
    const double up[3] = {0.0, 0.0, 1.0};
    zbDrawFacet(r, zbShade(r, up, q.color), set, ZB_FLAT_QUAD_CORNERS, 4);
}

} // namespace

void zbDrawQuadFacets(ZbRaster& r, const Quad& q) {
    if (q.height == 0.0) { // flat: the base in stored order, facing up
        drawFlat(r, q);
        return;
    }
    ZbCornerSet set;
    double c[8][3], x[8], y[8], z[8];
    quadPrism(q, c);
    for (int i = 0; i < 8; ++i) {
        x[i] = c[i][0];
        y[i] = c[i][1];
        z[i] = c[i][2];
    }
    zbProjectCorners(r, set, 0, 8, x, y, z);
    for (int f = 0; f < 6; ++f) {
        const int* face = QUAD_PRISM_FACES[f];
        if (!zbFacetMayShow(r, set, face, 4)) continue;
        double n[3] = {0.0, 0.0, f == 0 ? -1.0 : 1.0}; // bottom faces down, top up
        if (f >= 2) quadNormal(c[face[0]], c[face[1]], c[face[2]], c[face[3]], n);
        zbDrawFacet(r, zbShade(r, n, q.color), set, face, 4);
    }
}

void Quad::drawSolidZbuffer() const {
    zbDrawQuadFacets(zbSnapshotRaster(), *this);
}
