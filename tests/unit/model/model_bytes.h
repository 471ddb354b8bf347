// model_bytes.h - the whole model list as bytes, front to back: each primitive's kind, colour, height and
// geometry as stored, so that two lists compare equal only when every field is the same to the bit (NaN and
// -0 included). For tests and fuzz targets (no test framework here).
#pragma once

#include "model/circ.h"
#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/quad.h"

#include <string>

inline std::string modelBytes() {
    std::string out;
    auto add = [&out](const void* p, size_t n) { out.append(static_cast<const char*>(p), n); };
    for (const Prm& p : modelPrms()) {
        add(&p.kind, sizeof p.kind);
        add(&p.color, sizeof p.color);
        add(&p.height, sizeof p.height);
        if (const Circ* c = dynamic_cast<const Circ*>(&p)) {
            add(&c->cx, sizeof c->cx);
            add(&c->cy, sizeof c->cy);
            add(&c->radius, sizeof c->radius);
        } else if (const Quad* q = dynamic_cast<const Quad*>(&p)) {
            add(q->vtx, sizeof q->vtx);
        }
    }
    return out;
}
