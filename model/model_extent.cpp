// model_extent.cpp - whether a model can be set up for viewing (see model_extent.h).
#include "model/model_extent.h"

#include "model/model_fault.h"
#include "model/model_list.h"
#include "model/model_walk.h"

#include <cmath>

namespace {

bool inRange(double v) {
    return std::isfinite(v) && std::fabs(v) <= MODEL_LIMIT; // false for NaN too
}

// The extent of [low, high] once both ends are rounded to single precision.
double singleExtent(double low, double high) {
    return static_cast<double>(static_cast<float>(high)) - static_cast<double>(static_cast<float>(low));
}

// Why the primitive cannot be fitted, or null; its box into x0 .. y1 either way.
const char* primitiveFault(const Prm& p, double& x0, double& x1, double& y0, double& y1) {
    p.getBox(x0, x1, y0, y1);
    if (!inRange(x0) || !inRange(x1) || !inRange(y0) || !inRange(y1)) // each on its own: a NaN would slip
        return "a primitive lies beyond +-1e15 or is not made of finite numbers"; // through the comparisons
    if (x0 > x1 || y0 > y1) return "a primitive's box is inside out (a circle of negative radius)";
    if (!inRange(p.height)) return "a primitive's height lies beyond +-1e15";
    return nullptr;
}

} // namespace

const char* modelRangeFault() {
    if (!modelHead) return MODEL_HAS_NO_PRIMITIVES;
    for (const Prm& p : modelPrms()) {
        double x0, x1, y0, y1;
        if (const char* fault = primitiveFault(p, x0, x1, y0, y1)) return fault;
    }
    return nullptr;
}

// In one walk of the list: every primitive is in range, so the bounds need no NaN rules (std::fmin and
// std::fmax are calls).
const char* modelExtentFault(ModelExtent& e) {
    if (!modelHead) return MODEL_HAS_NO_PRIMITIVES;
    e.lowest = e.highest = modelHead->height;
    modelHead->getBox(e.xmin, e.xmax, e.ymin, e.ymax);
    long primitives = 0;
    for (const Prm& p : modelPrms()) {
        ++primitives;
        double x0, x1, y0, y1;
        if (const char* fault = primitiveFault(p, x0, x1, y0, y1)) return fault;
        e.lowest = p.height < e.lowest ? p.height : e.lowest;
        e.highest = p.height > e.highest ? p.height : e.highest;
        e.xmin = x0 < e.xmin ? x0 : e.xmin;
        e.xmax = x1 > e.xmax ? x1 : e.xmax;
        e.ymin = y0 < e.ymin ? y0 : e.ymin;
        e.ymax = y1 > e.ymax ? y1 : e.ymax;
    }
    noteModelLength(primitives); // the picture's cells count them next
    e.size = std::fmax(e.xmax - e.xmin, e.ymax - e.ymin);
    const double singleSize = std::fmax(singleExtent(e.xmin, e.xmax), singleExtent(e.ymin, e.ymax));
    if (e.size < 1.0 / MODEL_LIMIT || singleSize <= 0.0)
        return "the model has no extent: its primitives lie on one point, or too close together to be told "
               "apart at their distance from the origin";
    return nullptr;
}
