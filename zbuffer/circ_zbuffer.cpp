// circ_zbuffer.cpp - the circle's facets for the software Z-buffer: 32 bottom triangles, then (height not 0)
// 32 top triangles and 32 side quadrilaterals, each flat-shaded.
//
// The triangles meet at the centre; the rim points are those of circle_steps.h, so the snapshot shows the
// same 32-sided polygon as the OpenGL view. A side's normal points from the centre to the middle of its
// chord. Every corner is projected once and handed to each facet that uses it (the projection is
// deterministic, so this is the same as projecting it per facet); a facet's shade is worked out only when
// the facet can show (facets.h).
//
// Under the OpenGL view's rules (face_view.h) a small circle has fewer sides: every second, fourth or
// eighth rim point of a circle a little larger, so that the polygon keeps the area of the 32-sided one (a
// small circle then covers as many pixels as the 32-sided one would). Where hidden faces are culled, those of a solid
// standing on its base (height above 0) and wholly inside the view volume are left out.
#include "model/circ.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/circle_steps.h"
#include "zbuffer/face_view.h"
#include "zbuffer/facets.h"
#include "zbuffer/projection.h"

namespace {

constexpr int N = CIRCLE_SEGMENTS;
// Where the corners go, for n sides: the bottom's facets use corners 0 .. n, the sides' 1 .. 2n, the top's
// n + 1 .. 2n + 1.
constexpr int LOW_CENTRE = 0, LOW = 1;
static_assert(2 * N + 2 <= ZB_MAX_CORNERS, "a circle's corners fit a corner set");

// The OpenGL solid's discs run counter-clockwise seen from +z: around the bottom's normal (0, 0, -1) that
// is clockwise.
constexpr int BOTTOM_WINDING = -1, TOP_WINDING = 1, SIDE_WINDING = 1;

// A regular polygon of n sides inscribed in radius r has area n r^2 sin(2 pi / n) / 2: the factor that gives
// n sides the area of 32.
double scaleToArea(int sides) {
    const double area32 = N * std::sin(CIRCLE_STEP); // twice the area, as below
    return std::sqrt(area32 / (sides * std::sin(2.0 * 3.14159265358979323846 / sides)));
}

// The factor for 4, 8, 16 and 32 sides, worked out once.
double equalAreaScale(int sides) {
    static const double scale[4] = {scaleToArea(4), scaleToArea(8), scaleToArea(16), 1.0};
    return scale[sides == 4 ? 0 : sides == 8 ? 1 : sides == 16 ? 2 : 3];
}

// The rim of `sides` points: every (32 / sides)-th of the 32, scaled about the centre to keep the area.
void sideRim(const Circ& c, int sides, double rim[N][2]) {
    if (sides == N)
        circleRim(c.cx, c.cy, c.radius, rim);
    else
        circleRimEvery(c.cx, c.cy, equalAreaScale(sides) * c.radius, N / sides, rim);
}

struct Disc {
    int centre, ring, sides; // corner indices
    double normal[3], point[3];
    int winding;
};

// The fan of triangles (centre, P(k+1), Pk) over the rim starting at corner ring, in the shade of the
// disc's normal; the shade is worked out when the first triangle can show. Under the OpenGL view's rules
// the disc is one polygon through its rim (the same pixels: the fan covers it without a gap, in one plane).
void fan(const ZbCornerSet& set, const Disc& d, long color) {
    if (zbViewRulesInForce()) { // the centre was not projected: it is not needed
        int rim[N] = {};
        for (int k = 0; k < d.sides; ++k)
            rim[k] = d.ring + k;
        if (zbFacetMayShow(set, rim, d.sides))
            zbDrawFacet(zbShadeFace(d.normal, color, d.point, d.winding), set, rim, d.sides);
        return;
    }
    if (!zbCornersMayShow(set, d.centre < d.ring ? d.centre : d.ring, d.sides + 1)) return;
    long shade = -1;
    for (int k = 0; k < d.sides; ++k) {
        const int corners[3] = {d.centre, d.ring + (k + 1) % d.sides, d.ring + k};
        if (!zbFacetMayShow(set, corners, 3)) continue;
        if (shade < 0) shade = zbShadeFace(d.normal, color, d.point, d.winding);
        zbDrawFacet(shade, set, corners, 3);
    }
}

// A direction in the plane made of unit length; one of length 0 (a circle of radius 0) stays 0.
void unitInPlane(double v[3]) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    if (length == 0.0) return;
    v[0] /= length;
    v[1] /= length;
}

// Strips a side is cut into under the OpenGL view's rules: one for each few pixels of its width.
constexpr int kStripPixels = 3;
constexpr int kMostStrips = 24;

int stripsOf(const ZbCornerSet& set, const int corners[4]) {
    const int bits = prjSubpixelBits;
    int widest = 0;
    for (int e = 0; e < 2; ++e) { // the side's lower chord (corners 1 and 2), then its upper (0 and 3)
        const int a = corners[1 - e], b = corners[2 + e];
        const int dx = std::abs((set.px[a] >> bits) - (set.px[b] >> bits));
        const int dy = std::abs((set.py[a] >> bits) - (set.py[b] >> bits));
        widest = std::max(widest, std::max(dx, dy));
    }
    return std::min(kMostStrips, std::max(1, (widest + kStripPixels - 1) / kStripPixels));
}

// A side under the OpenGL view's rules: OpenGL lights each of its rim points with that point's own radial
// normal and blends the two colours across the side. A narrow side takes the blend at its middle; a wide
// one is cut into strips across, each in the blend at its own middle, so that no strip's colour steps
// visibly from the next. normal: the side's own, which tells the side's front from its back.
void drawLitSide(const Circ& c, const ZbCornerSet& set, const int corners[4], const double pk[2],
                 const double pj[2], const double normal[3]) {
    double nk[3] = {pk[0] - c.cx, pk[1] - c.cy, 0.0}, nj[3] = {pj[0] - c.cx, pj[1] - c.cy, 0.0};
    unitInPlane(nk);
    unitInPlane(nj);
    const double point[3] = {pk[0], pk[1], 0.0};
    const bool front = zbFrontFacing(normal, point, SIDE_WINDING);
    const double kk = zbLightFactor(nk, front), kj = zbLightFactor(nj, front);
    const int strips = stripsOf(set, corners);
    if (strips == 1) {
        zbDrawFacet(zbBlendLit(c.color, kk, kj, 0.5), set, corners, 4);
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
    zbProjectCorners(cut, 0, strips + 1, x, y, z);
    for (int i = 0; i <= strips; ++i)
        z[i] = c.height;
    zbProjectCorners(cut, strips + 1, strips + 1, x, y, z);
    for (int i = 0; i < strips; ++i) {
        const int strip[4] = {strips + 1 + i, i, i + 1, strips + 2 + i};
        if (!zbFacetMayShow(cut, strip, 4)) continue;
        zbDrawFacet(zbBlendLit(c.color, kk, kj, (i + 0.5) / strips), cut, strip, 4);
    }
}

bool allInside(const ZbCornerSet& set, int first, int count) {
    bool inside = true;
    for (int c = first; c < first + count; ++c)
        inside &= set.inside[c];
    return inside;
}

} // namespace

void Circ::drawSolidZbuffer() const {
    const int n =
        zbViewRulesInForce()
            ? zbCircleSides(zbProjectedRadius(cx, cy, 0.5 * height, radius, 0.5 * height), zbCoarseFrame())
            : N;
    const int HIGH = n + 1, HIGH_CENTRE = 2 * n + 1;
    double rim[N][2];
    sideRim(*this, n, rim);
    // the corners in one go: the bottom's centre and rim, then (height not 0) the top's rim and centre
    const int corners = height != 0.0 ? 2 * n + 2 : n + 1;
    double x[2 * N + 2], y[2 * N + 2], z[2 * N + 2];
    x[LOW_CENTRE] = x[HIGH_CENTRE] = cx;
    y[LOW_CENTRE] = y[HIGH_CENTRE] = cy;
    z[LOW_CENTRE] = 0.0;
    z[HIGH_CENTRE] = height;
    for (int k = 0; k < n; ++k) {
        x[LOW + k] = x[HIGH + k] = rim[k][0];
        y[LOW + k] = y[HIGH + k] = rim[k][1];
        z[LOW + k] = 0.0;
        z[HIGH + k] = height;
    }
    // under the OpenGL view's rules a disc is one polygon through its rim: the centres are left out
    const bool view = zbViewRulesInForce();
    const int first = view ? LOW : LOW_CENTRE, projected = view ? corners - (height != 0.0 ? 2 : 1) : corners;
    ZbCornerSet set;
    zbProjectCorners(set, first, projected, x + first, y + first, z + first);
    // a solid seen from outside: its faces turned away are covered by the others
    const bool cull = zbCullsHiddenFaces() && height > 0.0 && allInside(set, first, projected);

    const Disc bottom{LOW_CENTRE, LOW, n, {0.0, 0.0, -1.0}, {cx, cy, 0.0}, BOTTOM_WINDING};
    if (!(cull && zbFaceHidden(bottom.normal, bottom.point))) fan(set, bottom, color);
    if (height == 0.0) return;                            // flat: the bottom alone
    if (!zbCornersMayShow(set, first, projected)) return; // the rest lies in one row or one column
    const Disc top{HIGH_CENTRE, HIGH, n, {0.0, 0.0, 1.0}, {cx, cy, height}, TOP_WINDING};
    if (!(cull && zbFaceHidden(top.normal, top.point))) fan(set, top, color);

    // sides: Pk high, Pk low, P(k+1) low, P(k+1) high
    if (!zbCornersMayShow(set, LOW, 2 * n)) return;
    for (int k = 0; k < n; ++k) {
        const int j = (k + 1) % n;
        const int corners[4] = {HIGH + k, LOW + k, LOW + j, HIGH + j};
        if (!zbFacetMayShow(set, corners, 4)) continue;
        double normal[3] = {(rim[k][0] + rim[j][0]) / 2 - cx, (rim[k][1] + rim[j][1]) / 2 - cy, 0.0};
        unitInPlane(normal);
        const double point[3] = {rim[k][0], rim[k][1], 0.0};
        if (cull && zbFaceHidden(normal, point)) continue;
        if (zbViewRulesInForce() && n == N)
            drawLitSide(*this, set, corners, rim[k], rim[j], normal);
        else // a side of fewer stands for an arc of the rim: lit as its middle would be
            zbDrawFacet(zbShadeFace(normal, color, point, SIDE_WINDING), set, corners, 4);
    }
}
