// circ_zbuffer.cpp - the circle's facets for the software Z-buffer: 32 bottom triangles, then (height not 0)
// 32 top triangles and 32 side quadrilaterals, each flat-shaded.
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
#include "zbuffer/shading.h"

namespace {

constexpr int N = CIRCLE_SEGMENTS;
// Where the corners go: the bottom's facets use corners 0 .. N, the sides' 1 .. 2N, the top's N + 1 .. 2N + 1.
constexpr int LOW_CENTRE = 0, LOW = 1, HIGH = N + 1, HIGH_CENTRE = 2 * N + 1;
static_assert(2 * N + 2 <= ZB_MAX_CORNERS, "a circle's corners fit a corner set");

// The fan of triangles (centre, P(k+1), Pk) over the rim starting at corner ring, in the shade of
// direction (0, 0, nz); the shade is worked out when the first triangle can show.
void fan(const ZbCornerSet& set, int centre, int ring, double nz, long color) {
    if (!zbCornersMayShow(set, centre < ring ? centre : ring, N + 1)) return;
    long shade = -1;
    for (int k = 0; k < N; ++k) {
        const int corners[3] = {centre, ring + (k + 1) % N, ring + k};
        if (!zbFacetMayShow(set, corners, 3)) continue;
        if (shade < 0) {
            const double normal[3] = {0.0, 0.0, nz};
            shade = zbShade(normal, color);
        }
        zbDrawFacet(shade, set, corners, 3);
    }
}

} // namespace

void Circ::drawSolidZbuffer() const {
    double rim[N][2];
    circleRim(cx, cy, radius, rim);
    double x[N + 1], y[N + 1], z[N + 1]; // the centre, then the rim
    x[0] = cx;
    y[0] = cy;
    for (int k = 0; k < N; ++k) {
        x[1 + k] = rim[k][0];
        y[1 + k] = rim[k][1];
    }
    for (int k = 0; k <= N; ++k)
        z[k] = 0.0;
    ZbCornerSet set;
    zbProjectCorners(set, LOW_CENTRE, N + 1, x, y, z);

    // bottom: (centre, P(k+1), Pk) at z = 0
    fan(set, LOW_CENTRE, LOW, -1.0, color);
    if (height == 0.0) return; // flat: the bottom alone

    // top: the same at z = height
    for (int k = 0; k <= N; ++k)
        z[k] = height;
    zbProjectCorners(set, HIGH, N, x + 1, y + 1, z);
    zbProjectCorners(set, HIGH_CENTRE, 1, x, y, z);
    if (!zbCornersMayShow(set, LOW_CENTRE, 2 * N + 2)) return; // the rest lies in one row or one column
    fan(set, HIGH_CENTRE, HIGH, 1.0, color);

    // sides: Pk high, Pk low, P(k+1) low, P(k+1) high
    if (!zbCornersMayShow(set, LOW, 2 * N)) return;
    for (int k = 0; k < N; ++k) {
        const int j = (k + 1) % N;
        const int corners[4] = {HIGH + k, LOW + k, LOW + j, HIGH + j};
        if (!zbFacetMayShow(set, corners, 4)) continue;
        double n[3] = {(rim[k][0] + rim[j][0]) / 2 - cx, (rim[k][1] + rim[j][1]) / 2 - cy, 0.0};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1]);
        if (length != 0.0) { // a circle of radius 0 has no side directions: k = 0.5
            n[0] /= length;
            n[1] /= length;
        }
        zbDrawFacet(zbShade(n, color), set, corners, 4);
    }
}
