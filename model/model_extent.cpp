// model_extent.cpp - whether a model can be set up for viewing (see model_extent.h).
#include "model/model_extent.h"

#include "model/model_fault.h"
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

} // namespace

const char* modelRangeFault() {
    if (!modelHead) return MODEL_HAS_NO_PRIMITIVES;
    for (const Prm& p : modelPrms()) { // each on its own: a NaN would slip through the union's comparisons
        double x0, x1, y0, y1;
        p.getBox(x0, x1, y0, y1);
        if (!inRange(x0) || !inRange(x1) || !inRange(y0) || !inRange(y1))
            return "a primitive lies beyond +-1e15 or is not made of finite numbers";
        if (x0 > x1 || y0 > y1) return "a primitive's box is inside out (a circle of negative radius)";
        if (!inRange(p.height)) return "a primitive's height lies beyond +-1e15";
    }
    return nullptr;
}

const char* modelExtentFault(ModelExtent& e) {
    if (const char* fault = modelRangeFault()) return fault;
    e.lowest = e.highest = modelHead->height;
    for (const Prm& p : modelPrms()) {
        e.lowest = std::fmin(e.lowest, p.height);
        e.highest = std::fmax(e.highest, p.height);
    }
    modelBox(e.xmin, e.xmax, e.ymin, e.ymax);
    e.size = std::fmax(e.xmax - e.xmin, e.ymax - e.ymin);
    const double singleSize = std::fmax(singleExtent(e.xmin, e.xmax), singleExtent(e.ymin, e.ymax));
    if (e.size < 1.0 / MODEL_LIMIT || singleSize <= 0.0)
        return "the model has no extent: its primitives lie on one point, or too close together to be told "
               "apart at their distance from the origin";
    return nullptr;
}
