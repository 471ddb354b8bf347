// model_exact.h - the model list as exact values, front to back, for tests that need every bit of every
// number (model_text.h prints them rounded).
#pragma once

#include "model/circ.h"
#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/quad.h"

#include <cstring>
#include <vector>

struct ExactPrm {
    int kind;
    double numbers[8]; // circle: cx cy r, then zeros; quadrilateral: x0 y0 ... y3
    long color;
    double height;

    // Bit for bit: -0 differs from 0.
    bool operator==(const ExactPrm& o) const {
        return kind == o.kind && color == o.color && std::memcmp(numbers, o.numbers, sizeof numbers) == 0 &&
               std::memcmp(&height, &o.height, sizeof height) == 0;
    }
};

inline std::vector<ExactPrm> exactModel() {
    std::vector<ExactPrm> model;
    for (const Prm& p : modelPrms()) {
        ExactPrm e{p.kind, {}, p.color, p.height};
        if (p.kind == PRM_CIRCLE) {
            const auto* c = static_cast<const Circ*>(&p);
            e.numbers[0] = c->cx;
            e.numbers[1] = c->cy;
            e.numbers[2] = c->radius;
        } else {
            const auto* q = static_cast<const Quad*>(&p);
            for (int i = 0; i < 4; ++i) {
                e.numbers[2 * i] = q->vtx[i][0];
                e.numbers[2 * i + 1] = q->vtx[i][1];
            }
        }
        model.push_back(e);
    }
    return model;
}
