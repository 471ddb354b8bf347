// model_text.h - the model list written out as text, front to back, for comparing whole models in tests; and
// a check that the list is well formed.
#pragma once

#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// One line per primitive: "circle cx cy r" or "quad x0 y0 ... y3", then "color=RRGGBB height=h".
inline std::string modelText() {
    std::string out;
    if (!modelHead) return out;
    const Prm* p = modelHead;
    do {
        char line[256];
        if (auto c = dynamic_cast<const Circ*>(p)) {
            std::snprintf(line, sizeof line, "circle %g %g %g", c->cx, c->cy, c->radius);
        } else if (auto q = dynamic_cast<const Quad*>(p)) {
            std::snprintf(line, sizeof line, "quad %g %g %g %g %g %g %g %g", q->vtx[0][0], q->vtx[0][1],
                          q->vtx[1][0], q->vtx[1][1], q->vtx[2][0], q->vtx[2][1], q->vtx[3][0], q->vtx[3][1]);
        } else {
            std::snprintf(line, sizeof line, "unknown");
        }
        out += line;
        std::snprintf(line, sizeof line, " color=%06lX height=%g\n", p->color, p->height);
        out += line;
        p = p->next;
    } while (p != modelHead);
    return out;
}

// The list walks the same primitives forwards and backwards, and modelBox is the union of their boxes.
inline void expectWellFormedList() {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (!modelHead) {
        EXPECT_EQ(modelBox(xmin, xmax, ymin, ymax), 0);
        return;
    }
    size_t forward = 0, backward = 0;
    double bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
    const Prm* p = modelHead;
    do {
        ASSERT_NE(p->next, nullptr);
        ASSERT_EQ(p->next->prev, p);
        double x0, x1, y0, y1;
        p->getBox(x0, x1, y0, y1);
        if (forward == 0 || x0 < bx0) bx0 = x0;
        if (forward == 0 || x1 > bx1) bx1 = x1;
        if (forward == 0 || y0 < by0) by0 = y0;
        if (forward == 0 || y1 > by1) by1 = y1;
        ++forward;
        p = p->next;
    } while (p != modelHead);
    p = modelHead;
    do {
        ++backward;
        p = p->prev;
    } while (p != modelHead);
    EXPECT_EQ(forward, backward);
    ASSERT_EQ(modelBox(xmin, xmax, ymin, ymax), 1);
    EXPECT_EQ(xmin, bx0);
    EXPECT_EQ(xmax, bx1);
    EXPECT_EQ(ymin, by0);
    EXPECT_EQ(ymax, by1);
}
