// circle_steps.cpp - the rim points of a circle (see circle_steps.h).
#include "model/circle_steps.h"

#include <cmath>

void circleRim(double cx, double cy, double r, double rim[CIRCLE_SEGMENTS][2]) {
    double angle = 0.0;
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        rim[k][0] = cx + r * std::cos(angle);
        rim[k][1] = cy + r * std::sin(angle);
        angle += CIRCLE_STEP;
    }
}
