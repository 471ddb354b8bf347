// VglDragMath.cpp - see VglDragMath.h.
#include "vgl/handlers/VglDragMath.h"

#include <cmath>

namespace {

// Keeps no state of its own: the axis lock belongs to the caller, which passes it by reference and
// clears it.
constexpr double kDegreesPerRadian = 180.0 / 3.1415925025939941; // the twist's own value of pi

} // namespace

float VglDominant(float dx, float dy) {
    return std::fabs(dy) < std::fabs(dx) ? dx : dy;
}

// c = 0.25 gives 1.25 and c = -0.25 gives 1 / 1.25 = 0.8, whose product is 1.
float VglScaleFactor(float c) {
    return c > 0.0f ? 1.0f + c : 1.0f / (1.0f - c);
}

void VglAxisLock(char& lock, float& dx, float& dy) {
    if (lock == VGL_LOCK_X) {
        dy = 0.0f;
    } else if (lock == VGL_LOCK_Y) {
        dx = 0.0f;
    } else if (std::fabs(dy) < std::fabs(dx)) {
        dy = 0.0f;
        lock = VGL_LOCK_X;
    } else if (std::fabs(dy) > std::fabs(dx)) {
        dx = 0.0f;
        lock = VGL_LOCK_Y;
    } else {
        dx = dy = 0.0f;
    }
}

bool VglTwist(float lastX, float lastY, float x, float y, AlgVector& axis, float& degrees) {
    // From (1, 0.5) to (0.5, 1) the unit directions are (1, 0, 0) and (0, 1, 0), so the axis is
    // (0, 0, 1) and the angle 90 degrees.
    AlgVector a(lastX - 0.5f, lastY - 0.5f, 0.0f);
    AlgVector b(x - 0.5f, y - 0.5f, 0.0f);
    a.Normalize();
    b.Normalize();
    const AlgVector n = AlgVector::Cross(a, b);
    const float s = n.Length();
    if (!(s > 0.0f)) return false;
    axis = n;
    // Rounding can leave s slightly above 1, where asin would return NaN.
    degrees = static_cast<float>(std::asin(std::fmin(s, 1.0f)) * kDegreesPerRadian);
    return true;
}
