// model_list_check.h - whether the model list is well formed, for unit tests and the reader's fuzz target
// (no test framework here).
#pragma once

#include "model/model_list.h"
#include "model/prm.h"

#include <cstddef>
#include <cstring>

// Null when the list walks the same primitives forwards and backwards, every link is mutual, and modelBox is
// the union of the primitives' boxes; otherwise what is wrong.
inline const char* modelListFault() {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (!modelHead) return modelBox(xmin, xmax, ymin, ymax) == 0 ? nullptr : "modelBox of an empty list";
    std::size_t forward = 0, backward = 0;
    double bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
    const Prm* p = modelHead;
    do {
        if (!p->next || !p->prev || p->next->prev != p || p->prev->next != p) return "links";
        double x0, x1, y0, y1;
        p->getBox(x0, x1, y0, y1);
        if (forward == 0 || x0 < bx0) bx0 = x0;
        if (forward == 0 || x1 > bx1) bx1 = x1;
        if (forward == 0 || y0 < by0) by0 = y0;
        if (forward == 0 || y1 > by1) by1 = y1;
        ++forward;
        p = p->next;
    } while (p != modelHead);
    do {
        ++backward;
        p = p->prev;
    } while (p != modelHead);
    if (forward != backward) return "forward and backward walks differ";
    if (modelBox(xmin, xmax, ymin, ymax) != 1) return "modelBox of a list";
    // the same comparisons in the same order: equal to the bit, even where overflowed geometry made NaN
    const double box[4] = {xmin, xmax, ymin, ymax}, walked[4] = {bx0, bx1, by0, by1};
    if (std::memcmp(box, walked, sizeof box) != 0) return "modelBox differs from the union of the boxes";
    return nullptr;
}
