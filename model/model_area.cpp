// model_area.cpp - the bases' areas (see model_area.h).
#include "model/model_area.h"

#include <cmath>

#include "model/circ.h"
#include "model/model_walk.h"
#include "model/quad.h"
#include "model/quad_cut.h"

namespace {

// Half the absolute cross product of the two edges from a, so the turning direction does not
// matter: (0,0), (4,0), (0,3) gives 0.5 * |4*3 - 0*0| = 6.
double triangleArea(const double a[2], const double b[2], const double c[2]) {
    return 0.5 * std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
}

double quadArea(const Quad& q) {
    QuadCut cut;
    cutQuad(q.vtx, cut);
    double area = 0.0;
    for (const auto& t : cut.triangle)
        area += triangleArea(cut.point[t[0]], cut.point[t[1]], cut.point[t[2]]);
    return area;
}

} // namespace

double prmBaseArea(const Prm& p) {
    // Any kind but PRM_CIRCLE is cast to Quad, so a new kind needs its own branch here.
    const double area = p.kind == PRM_CIRCLE
                            ? M_PI * static_cast<const Circ&>(p).radius * static_cast<const Circ&>(p).radius
                            : quadArea(static_cast<const Quad&>(p));
    // NaN fails the comparison and so becomes 0.
    return area > 0.0 ? area : 0.0;
}

// Stops at the first base with area; an empty list gives false.
bool modelHasArea() {
    for (const Prm& p : modelPrms())
        if (prmBaseArea(p) > 0.0) return true;
    return false;
}
