// view_facets.cpp - the primitives' facets under the OpenGL view's rules (see view_facets.h).
#include "glview/view_facets.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/circ.h"
#include "model/circle_steps.h"
#include "model/quad.h"
#include "model/quad_cut.h"
#include "model/quad_geometry.h"
#include "zbuffer/face_view.h"
#include "zbuffer/facets.h"
#include "zbuffer/prm_facets.h"

namespace {

constexpr int N = CIRCLE_SEGMENTS;
// Where the corners go, for n sides: the bottom's rim is corners 1 .. n, the top's n + 1 .. 2n.
constexpr int LOW = 1;
static_assert(2 * N + 2 <= ZB_MAX_CORNERS, "a circle's corners fit a corner set");

// The OpenGL solid's discs run counter-clockwise seen from +z: around the bottom's normal (0, 0, -1) that
// is clockwise.
constexpr int BOTTOM_WINDING = -1, TOP_WINDING = 1, SIDE_WINDING = 1;

struct Disc {
    int ring, sides; // corner indices
    double normal[3], point[3];
    int winding;
};

// A disc: one polygon through its rim (the same pixels as a fan of triangles: they cover it without a gap,
// in one plane).
void disc(ZbRaster& r, const ZbCornerSet& set, const Disc& d, long color) {
    int rim[N] = {};
    for (int k = 0; k < d.sides; ++k)
        rim[k] = d.ring + k;
    if (zbFacetMayShow(r, set, rim, d.sides))
        zbDrawFacet(r, zbShadeFace(r, d.normal, color, d.point, d.winding), set, rim, d.sides);
}

// A direction in the plane made of unit length; one of length 0 (a circle of radius 0) stays 0.
void unitInPlane(double v[3]) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    if (length == 0.0) return;
    v[0] /= length;
    v[1] /= length;
}

// Strips a side is cut into: one for each few pixels of its width.
constexpr int kStripPixels = 3;
constexpr int kMostStrips = 24;

int stripsOf(const ZbRaster& r, const ZbCornerSet& set, const int corners[4]) {
    const int bits = r.subpixelBits;
    int widest = 0;
    for (int e = 0; e < 2; ++e) { // the side's lower chord (corners 1 and 2), then its upper (0 and 3)
        const int a = corners[1 - e], b = corners[2 + e];
        const int dx = std::abs((set.px[a] >> bits) - (set.px[b] >> bits));
        const int dy = std::abs((set.py[a] >> bits) - (set.py[b] >> bits));
        widest = std::max(widest, std::max(dx, dy));
    }
    return std::min(kMostStrips, std::max(1, (widest + kStripPixels - 1) / kStripPixels));
}

// A side of the 32: OpenGL lights each of its rim points with that point's own radial normal and blends the
// two colours across the side. A narrow side takes the blend at its middle; a wide one is cut into strips
// across, each in the blend at its own middle, so that no strip's colour steps visibly from the next.
// normal: the side's own, which tells the side's front from its back.
void drawLitSide(ZbRaster& r, const Circ& c, const ZbCornerSet& set, const int corners[4], const double pk[2],
                 const double pj[2], const double normal[3]) {
    double nk[3] = {pk[0] - c.cx, pk[1] - c.cy, 0.0}, nj[3] = {pj[0] - c.cx, pj[1] - c.cy, 0.0};
    unitInPlane(nk);
    unitInPlane(nj);
    const double point[3] = {pk[0], pk[1], 0.0};
    const bool front = zbFrontFacing(r, normal, point, SIDE_WINDING);
    const double kk = zbLightFactor(r, nk, front), kj = zbLightFactor(r, nj, front);
    const int strips = stripsOf(r, set, corners);
    if (strips == 1) {
        zbDrawFacet(r, zbBlendLit(c.color, kk, kj, 0.5), set, corners, 4);
        return;
    }
    double x[kMostStrips + 1], y[kMostStrips + 1], z[kMostStrips + 1];
    for (int i = 0; i <= strips; ++i) {
        const double t = static_cast<double>(i) / strips;
        x[i] = pk[0] + t * (pj[0] - pk[0]);
        y[i] = pk[1] + t * (pj[1] - pk[1]);
        z[i] = 0.0;
    }
    ZbCornerSet cut; // corners 0 .. strips at the bottom, then the same on top
    zbProjectCorners(r, cut, 0, strips + 1, x, y, z);
    for (int i = 0; i <= strips; ++i)
        z[i] = c.height;
    zbProjectCorners(r, cut, strips + 1, strips + 1, x, y, z);
    for (int i = 0; i < strips; ++i) {
        const int strip[4] = {strips + 1 + i, i, i + 1, strips + 2 + i};
        if (!zbFacetMayShow(r, cut, strip, 4)) continue;
        zbDrawFacet(r, zbBlendLit(c.color, kk, kj, (i + 0.5) / strips), cut, strip, 4);
    }
}

bool allInside(const ZbCornerSet& set, int first, int count) {
    bool inside = true;
    for (int c = first; c < first + count; ++c)
        inside &= set.inside[c];
    return inside;
}

void drawCircle(ZbRaster& r, const Circ& c) {
    const double h = c.height;
    const int n = zbCircleSides(zbProjectedRadius(r, c.cx, c.cy, 0.5 * h, c.radius, 0.5 * h));
    const int HIGH = n + 1;
    double rim[N][2];
    circleSideRim(c.cx, c.cy, c.radius, n, rim);
    // the rims in one go: the bottom's, then (height not 0) the top's; the centres are not needed
    const int projected = h != 0.0 ? 2 * n : n;
    double x[2 * N + 2], y[2 * N + 2], z[2 * N + 2];
    for (int k = 0; k < n; ++k) {
        x[LOW + k] = x[HIGH + k] = rim[k][0];
        y[LOW + k] = y[HIGH + k] = rim[k][1];
        z[LOW + k] = 0.0;
        z[HIGH + k] = h;
    }
    ZbCornerSet set;
    zbProjectCorners(r, set, LOW, projected, x + LOW, y + LOW, z + LOW);
    // a solid seen from outside: its faces turned away are covered by the others
    const bool cull = zbCullsHiddenFaces(r) && h > 0.0 && allInside(set, LOW, projected);

    const Disc bottom{LOW, n, {0.0, 0.0, -1.0}, {c.cx, c.cy, 0.0}, BOTTOM_WINDING};
    if (!(cull && zbFaceHidden(r, bottom.normal, bottom.point))) disc(r, set, bottom, c.color);
    if (h == 0.0) return;                                  // flat: the bottom alone
    if (!zbCornersMayShow(r, set, LOW, projected)) return; // the rest lies in one row or one column
    const Disc top{HIGH, n, {0.0, 0.0, 1.0}, {c.cx, c.cy, h}, TOP_WINDING};
    if (!(cull && zbFaceHidden(r, top.normal, top.point))) disc(r, set, top, c.color);

    // sides: Pk high, Pk low, P(k+1) low, P(k+1) high
    if (!zbCornersMayShow(r, set, LOW, 2 * n)) return;
    for (int k = 0; k < n; ++k) {
        const int j = k + 1 < n ? k + 1 : 0;
        const int corners[4] = {HIGH + k, LOW + k, LOW + j, HIGH + j};
        if (!zbFacetMayShow(r, set, corners, 4)) continue;
        double normal[3] = {(rim[k][0] + rim[j][0]) / 2 - c.cx, (rim[k][1] + rim[j][1]) / 2 - c.cy, 0.0};
        unitInPlane(normal);
        const double point[3] = {rim[k][0], rim[k][1], 0.0};
        if (cull && zbFaceHidden(r, normal, point)) continue;
        if (n == N)
            drawLitSide(r, c, set, corners, rim[k], rim[j], normal);
        else // a side of fewer stands for an arc of the rim: lit as its middle would be
            zbDrawFacet(r, zbShadeFace(r, normal, c.color, point, SIDE_WINDING), set, corners, 4);
    }
}

// The flat base, facing up, its corners as they were given.
void drawFlat(ZbRaster& r, const Quad& q) {
    ZbCornerSet set;
    if (!zbProjectFlatQuad(r, q, set)) return;
    const double up[3] = {0.0, 0.0, 1.0}, corner[3] = {q.vtx[0][0], q.vtx[0][1], 0.0};
    double turn[3], c[4][3];
    for (int i = 0; i < 4; ++i) {
        c[i][0] = q.vtx[i][0];
        c[i][1] = q.vtx[i][1];
        c[i][2] = 0.0;
    }
    quadNormal(c[0], c[1], c[2], c[3], turn); // (0, 0, 1) for corners given anticlockwise
    zbDrawFacet(r, zbShadeFace(r, up, q.color, corner, turn[2] < 0.0 ? -1 : 1), set, ZB_FLAT_QUAD_CORNERS, 4);
}

// Every face of the prism runs counter-clockwise around its normal, as the OpenGL solid gives it.
void drawQuad(ZbRaster& r, const Quad& q) {
    if (q.height == 0.0) {
        drawFlat(r, q);
        return;
    }
    ZbCornerSet set;
    double c[8][3], x[8], y[8], z[8];
    quadPrism(q, c);
    bool inside = true;
    for (int i = 0; i < 8; ++i) {
        x[i] = c[i][0];
        y[i] = c[i][1];
        z[i] = c[i][2];
    }
    zbProjectCorners(r, set, 0, 8, x, y, z);
    for (int i = 0; i < 8; ++i)
        inside &= set.inside[i];
    const bool cull = zbCullsHiddenFaces(r) && q.height > 0.0 && inside && quadConvex(q.vtx);
    for (int f = 0; f < 6; ++f) {
        const int* face = QUAD_PRISM_FACES[f];
        if (!zbFacetMayShow(r, set, face, 4)) continue;
        double n[3] = {0.0, 0.0, f == 0 ? -1.0 : 1.0}; // bottom faces down, top up
        if (f >= 2 && cull) {                          // which way a side faces needs no unit normal
            quadAreaVector(c[face[0]], c[face[1]], c[face[2]], c[face[3]], n);
            if (zbFaceHidden(r, n, c[face[0]])) continue;
        }
        if (f >= 2) quadNormal(c[face[0]], c[face[1]], c[face[2]], c[face[3]], n);
        if (cull && f < 2 && zbFaceHidden(r, n, c[face[0]])) continue;
        zbDrawFacet(r, zbShadeFace(r, n, q.color, c[face[0]], 1), set, face, 4);
    }
}

} // namespace

void drawPrmViewFacets(ZbRaster& r, const Prm& p) {
    if (p.kind == PRM_CIRCLE)
        drawCircle(r, static_cast<const Circ&>(p));
    else
        drawQuad(r, static_cast<const Quad&>(p));
}
