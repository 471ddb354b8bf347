// circ_zbuffer.cpp - the circle's facets for the snapshot: 32 bottom triangles, then (height not 0) 32 top
// triangles and 32 side quadrilaterals, each flat-shaded (shading.h).
//
// The triangles meet at the centre; the rim points are those of circle_steps.h, so the snapshot shows the
// same 32-sided polygon as the OpenGL view. A side's normal points from the centre to the middle of its
// chord. Every corner is projected once and handed to each facet that uses it (the projection is
// deterministic, so this is the same as projecting it per facet); a facet's shade is worked out only when
// the facet can show (facets.h).
#include "model/circ.h"

#include <cmath>

#include "model/circle_steps.h"
#include "zbuffer/facets.h"
#include "zbuffer/prm_facets.h"
#include "zbuffer/shading.h"

namespace {

constexpr int N = CIRCLE_SEGMENTS;
// Where the corners go: the bottom's centre and rim, then the top's rim and centre.
constexpr int LOW_CENTRE = 0, LOW = 1, HIGH = N + 1, HIGH_CENTRE = 2 * N + 1;
static_assert(2 * N + 2 <= ZB_MAX_CORNERS, "a circle's corners fit a corner set");

// The fan of triangles (centre, P(k+1), Pk) over the rim starting at corner ring, in the shade of the
// normal; the shade is worked out when the first triangle can show.
void fan(ZbRaster& r, const ZbCornerSet& set, int centre, int ring, const double normal[3], long color) {
    if (!zbCornersMayShow(r, set, centre < ring ? centre : ring, N + 1)) return;
    long shade = -1;
    for (int k = 0; k < N; ++k) {
        const int corners[3] = {centre, ring + (k + 1) % N, ring + k};
        if (!zbFacetMayShow(r, set, corners, 3)) continue;
        if (shade < 0) shade = zbShade(r, normal, color);
        zbDrawFacet(r, shade, set, corners, 3);
    }
}

} // namespace

void zbDrawCircFacets(ZbRaster& r, const Circ& c) {
    double rim[N][2];
    circleRim(c.cx, c.cy, c.radius, rim);
    const int corners = c.height != 0.0 ? 2 * N + 2 : N + 1;
    double x[2 * N + 2], y[2 * N + 2], z[2 * N + 2];
    x[LOW_CENTRE] = x[HIGH_CENTRE] = c.cx;
    y[LOW_CENTRE] = y[HIGH_CENTRE] = c.cy;
    z[LOW_CENTRE] = 0.0;
    z[HIGH_CENTRE] = c.height;
    for (int k = 0; k < N; ++k) {
        x[LOW + k] = x[HIGH + k] = rim[k][0];
        y[LOW + k] = y[HIGH + k] = rim[k][1];
        z[LOW + k] = 0.0;
        z[HIGH + k] = c.height;
    }
    ZbCornerSet set;
    zbProjectCorners(r, set, 0, corners, x, y, z);

    const double down[3] = {0.0, 0.0, -1.0}, up[3] = {0.0, 0.0, 1.0};
    fan(r, set, LOW_CENTRE, LOW, down, c.color);
    if (c.height == 0.0) return;                       // flat: the bottom alone
    if (!zbCornersMayShow(r, set, 0, corners)) return; // the rest lies in one row or one column
    fan(r, set, HIGH_CENTRE, HIGH, up, c.color);

    // sides: Pk high, Pk low, P(k+1) low, P(k+1) high
    if (!zbCornersMayShow(r, set, LOW, 2 * N)) return;
    for (int k = 0; k < N; ++k) {
        const int j = (k + 1) % N;
        const int side[4] = {HIGH + k, LOW + k, LOW + j, HIGH + j};
        if (!zbFacetMayShow(r, set, side, 4)) continue;
        double normal[3] = {(rim[k][0] + rim[j][0]) / 2 - c.cx, (rim[k][1] + rim[j][1]) / 2 - c.cy, 0.0};
        const double length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1]);
        if (length != 0.0) { // a circle of radius 0 keeps the zero normal
            normal[0] /= length;
            normal[1] /= length;
        }
        zbDrawFacet(r, zbShade(r, normal, c.color), set, side, 4);
    }
}

void Circ::drawSolidZbuffer() const {
    zbDrawCircFacets(zbSnapshotRaster(), *this);
}
