// measurement.cpp - two ground points and their distance (see measurement.h).
#include "glview/measurement.h"

#include <cmath>
#include <cstdio>

namespace {

const char* const kFirstPrompt = " Distancia: clique o primeiro ponto ";
const char* const kSecondPrompt = " Distancia: clique o segundo ponto ";

// A value as "%.2f" shows it, without the "-0.00" of a tiny negative value.
double shown(double v) {
    return std::fabs(v) < 0.005 ? 0.0 : v;
}

} // namespace

void Measurement::Arm() {
    armed = true;
    haveFirst = false;
}

void Measurement::Leave() {
    armed = false;
    haveFirst = false;
}

const char* Measurement::Prompt() const {
    return kFirstPrompt;
}

const char* Measurement::AddPoint(double x, double y) {
    if (!haveFirst) {
        firstX = x;
        firstY = y;
        haveFirst = true;
        return kSecondPrompt;
    }
    haveFirst = false; // the next point starts a new measurement
    const double dx = x - firstX, dy = y - firstY;
    std::snprintf(text, sizeof text, " Distancia: %.2f (dx %.2f, dy %.2f) ", shown(std::hypot(dx, dy)),
                  shown(dx), shown(dy));
    return text;
}
