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

// A shade worked out on first use.
class LazyShade {
public:
    LazyShade(double nx, double ny, double nz, long color) : normal_{nx, ny, nz}, color_(color) {}
    long get() {
        if (!done_) {
            shade_ = zbShade(normal_, color_);
            done_ = true;
        }
        return shade_;
    }

private:
    double normal_[3];
    long color_, shade_ = 0;
    bool done_ = false;
};

// The fan of triangles (centre, P(k+1), Pk) over one ring of rim corners.
void fan(const ZbCorner& centre, const ZbCorner ring[CIRCLE_SEGMENTS], LazyShade& shade) {
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        const ZbCorner* const corners[3] = {&centre, &ring[(k + 1) % CIRCLE_SEGMENTS], &ring[k]};
        if (zbFacetMayShow(corners, 3)) zbDrawFacet(shade.get(), corners, 3);
    }
}

} // namespace

void Circ::drawSolidZbuffer() const {
    double rim[CIRCLE_SEGMENTS][2];
    circleRim(cx, cy, radius, rim);
    ZbCorner low[CIRCLE_SEGMENTS], high[CIRCLE_SEGMENTS], lowCentre, highCentre;
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k)
        zbProjectCorner(rim[k][0], rim[k][1], 0.0, low[k]);
    zbProjectCorner(cx, cy, 0.0, lowCentre);

    // bottom: (centre, P(k+1), Pk) at z = 0
    LazyShade bottom(0.0, 0.0, -1.0, color);
    fan(lowCentre, low, bottom);
    if (height == 0.0) return; // flat: the bottom alone

    // top: the same at z = height
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k)
        zbProjectCorner(rim[k][0], rim[k][1], height, high[k]);
    zbProjectCorner(cx, cy, height, highCentre);
    LazyShade top(0.0, 0.0, 1.0, color);
    fan(highCentre, high, top);

    // sides: Pk high, Pk low, P(k+1) low, P(k+1) high
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        const int j = (k + 1) % CIRCLE_SEGMENTS;
        const ZbCorner* const corners[4] = {&high[k], &low[k], &low[j], &high[j]};
        if (!zbFacetMayShow(corners, 4)) continue;
        double n[3] = {(rim[k][0] + rim[j][0]) / 2 - cx, (rim[k][1] + rim[j][1]) / 2 - cy, 0.0};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1]);
        if (length != 0.0) { // a circle of radius 0 has no side directions: k = 0.5
            n[0] /= length;
            n[1] /= length;
        }
        zbDrawFacet(zbShade(n, color), corners, 4);
    }
}
