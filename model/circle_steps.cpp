// circle_steps.cpp - the rim points of a circle (see circle_steps.h).
//
// The angles t_k are the same for every circle, so their cosines and sines are worked out once; each rim
// point is then cx + r * cos t_k, cy + r * sin t_k with the very same values.
#include "model/circle_steps.h"

#include <cmath>

namespace {

struct Directions {
    double cos[CIRCLE_SEGMENTS], sin[CIRCLE_SEGMENTS];
    Directions() {
        double angle = 0.0;
        for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
            cos[k] = std::cos(angle);
            sin[k] = std::sin(angle);
            angle += CIRCLE_STEP;
        }
    }
};

} // namespace

void circleRim(double cx, double cy, double r, double rim[CIRCLE_SEGMENTS][2]) {
    circleRimEvery(cx, cy, r, 1, rim);
}

int circleRimEvery(double cx, double cy, double r, int step, double rim[][2]) {
    static const Directions directions; // built once, safely on any thread
    int count = 0;
    for (int k = 0; k < CIRCLE_SEGMENTS; k += step, ++count) {
        rim[count][0] = cx + r * directions.cos[k];
        rim[count][1] = cy + r * directions.sin[k];
    }
    return count;
}

double circleAreaScale(int sides) {
    static const auto scaleTo = [](int n) {
        const double area32 = CIRCLE_SEGMENTS * std::sin(CIRCLE_STEP); // twice the area, as below
        return std::sqrt(area32 / (n * std::sin(2.0 * 3.14159265358979323846 / n)));
    };
    static const double scale[3] = {scaleTo(4), scaleTo(8), scaleTo(16)};
    return sides == 4 ? scale[0] : sides == 8 ? scale[1] : sides == 16 ? scale[2] : 1.0;
}

void circleSideRim(double cx, double cy, double r, int sides, double rim[][2]) {
    if (sides == CIRCLE_SEGMENTS)
        circleRimEvery(cx, cy, r, 1, rim);
    else
        circleRimEvery(cx, cy, circleAreaScale(sides) * r, CIRCLE_SEGMENTS / sides, rim);
}
