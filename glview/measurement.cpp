// measurement.cpp - two ground points and their distance (see measurement.h).
#include "glview/measurement.h"

#include <cmath>
#include <cstdio>

#include "toolkit/tk_text.h"

namespace {

const char* const kFirstPrompt = N_(" Distancia: clique o primeiro ponto ");
const char* const kSecondPrompt = N_(" Distancia: clique o segundo ponto ");
const char* const kNoGround =
    N_(" Distancia: nao ha chao (z = 0) sob o cursor nesta vista; nenhum ponto marcado ");

// A value as "%.2f" shows it, without the "-0.00" of a tiny negative value.
double shown(double v) {
    return std::fabs(v) < 0.005 ? 0.0 : v;
}

} // namespace

void Measurement::Arm() {
    armed = true;
    taken = 0;
}

void Measurement::Leave() {
    armed = false;
    taken = 0;
}

const char* Measurement::Prompt() const {
    return tkText(kFirstPrompt);
}

const char* Measurement::NoGround() const {
    return tkText(kNoGround);
}

const char* Measurement::AddPoint(double x, double y) {
    const int i = taken == 1 ? 1 : 0; // a point after a completed measurement starts a new one
    points[i][0] = x;
    points[i][1] = y;
    taken = i + 1;
    if (taken == 1) return tkText(kSecondPrompt);
    const double dx = x - points[0][0], dy = y - points[0][1];
    std::snprintf(text, sizeof text, tkText(" Distancia: %.2f (dx %.2f, dy %.2f) "),
                  shown(std::hypot(dx, dy)), shown(dx), shown(dy));
    return text;
}
