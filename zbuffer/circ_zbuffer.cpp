// circ_zbuffer.cpp - the circle's facets for the software Z-buffer: 32 bottom triangles, then (height not 0)
// 32 top triangles and 32 side quadrilaterals, each flat-shaded.
//
// The triangles meet at the centre; the rim points are those of circle_steps.h, so the snapshot shows the
// same 32-sided polygon as the OpenGL view. A side's normal points from the centre to the middle of its
// chord. Every corner is transformed once and handed to each facet that uses it: the transform is
// deterministic, so this is the same as transforming it per facet.
#include "model/circ.h"

#include <cmath>

#include <initializer_list>

#include "model/circle_steps.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"
#include "zbuffer/shading.h"

namespace {

struct NdcPoint {
    double x, y, z;
};

NdcPoint project(double x, double y, double z) {
    prjTransformPoint(x, y, z);
    return {x, y, z};
}

void facet(long color, std::initializer_list<const NdcPoint*> corners) {
    zbBeginPolygon(color);
    for (const NdcPoint* p : corners)
        zbAddVertex(p->x, p->y, p->z);
    zbEndPolygon();
}

} // namespace

void Circ::drawSolidZbuffer() const {
    double rim[CIRCLE_SEGMENTS][2];
    circleRim(cx, cy, radius, rim);
    NdcPoint low[CIRCLE_SEGMENTS], high[CIRCLE_SEGMENTS];
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k)
        low[k] = project(rim[k][0], rim[k][1], 0.0);

    // bottom: (centre, P(k+1), Pk) at z = 0
    const double down[3] = {0.0, 0.0, -1.0};
    const long bottomColor = zbShade(down, color);
    const NdcPoint lowCentre = project(cx, cy, 0.0);
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k)
        facet(bottomColor, {&lowCentre, &low[(k + 1) % CIRCLE_SEGMENTS], &low[k]});
    if (height == 0.0) return; // flat: the bottom alone

    // top: the same at z = height
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k)
        high[k] = project(rim[k][0], rim[k][1], height);
    const double up[3] = {0.0, 0.0, 1.0};
    const long topColor = zbShade(up, color);
    const NdcPoint highCentre = project(cx, cy, height);
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k)
        facet(topColor, {&highCentre, &high[(k + 1) % CIRCLE_SEGMENTS], &high[k]});

    // sides: Pk high, Pk low, P(k+1) low, P(k+1) high
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        const int j = (k + 1) % CIRCLE_SEGMENTS;
        double n[3] = {(rim[k][0] + rim[j][0]) / 2 - cx, (rim[k][1] + rim[j][1]) / 2 - cy, 0.0};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1]);
        if (length != 0.0) { // a circle of radius 0 has no side directions: k = 0.5
            n[0] /= length;
            n[1] /= length;
        }
        facet(zbShade(n, color), {&high[k], &low[k], &low[j], &high[j]});
    }
}
