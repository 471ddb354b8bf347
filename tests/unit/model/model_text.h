// model_text.h - the model list written out as text, front to back, for comparing whole models in tests; and
// a check that the list is well formed.
#pragma once

#include "model/circ.h"
#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/quad.h"
#include "unit/model/model_list_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// One line per primitive: "circle cx cy r" or "quad x0 y0 ... y3", then "color=RRGGBB height=h".
inline std::string modelText() {
    std::string out;
    if (!modelHead) return out;
    for (const Prm& p : modelPrms()) {
        char line[256];
        if (auto c = dynamic_cast<const Circ*>(&p)) {
            std::snprintf(line, sizeof line, "circle %g %g %g", c->cx, c->cy, c->radius);
        } else if (auto q = dynamic_cast<const Quad*>(&p)) {
            std::snprintf(line, sizeof line, "quad %g %g %g %g %g %g %g %g", q->vtx[0][0], q->vtx[0][1],
                          q->vtx[1][0], q->vtx[1][1], q->vtx[2][0], q->vtx[2][1], q->vtx[3][0], q->vtx[3][1]);
        } else {
            std::snprintf(line, sizeof line, "unknown");
        }
        out += line;
        std::snprintf(line, sizeof line, " color=%06lX height=%g\n", p.color, p.height);
        out += line;
    }
    return out;
}

// The list is well formed (model_list_check.h).
inline void expectWellFormedList() {
    EXPECT_STREQ(modelListFault(), nullptr);
}
