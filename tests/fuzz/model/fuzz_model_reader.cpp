// libFuzzer target for the model file reader: any input must read without a crash, a hang, a leak or an
// overrun, and leave a well-formed model list (the same primitives forwards and backwards, modelBox the union
// of their boxes). The primitives it builds are then queried, so that odd geometry from the file also goes
// through containment, side picking and the prism corners.
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/prm.h"
#include "model/quad.h"
#include "model/quad_geometry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "model list check failed: %s\n", what);
    std::abort();
}

// Walks the list both ways and compares modelBox with the boxes of the primitives.
void checkList() {
    double xmin, xmax, ymin, ymax;
    if (!modelHead) {
        check(modelBox(xmin, xmax, ymin, ymax) == 0, "modelBox of an empty list");
        return;
    }
    size_t forward = 0, backward = 0;
    double bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
    Prm* p = modelHead;
    do {
        check(p->next && p->prev && p->next->prev == p && p->prev->next == p, "links");
        double x0, x1, y0, y1;
        p->getBox(x0, x1, y0, y1);
        if (forward == 0 || x0 < bx0) bx0 = x0;
        if (forward == 0 || x1 > bx1) bx1 = x1;
        if (forward == 0 || y0 < by0) by0 = y0;
        if (forward == 0 || y1 > by1) by1 = y1;
        int index = -1;
        p->isInside(x0, y1);
        p->pickSide(0.5 * (x0 + x1), 0.5 * (y0 + y1), 0.25 * (x1 - x0), index);
        p->pickVertex(x0, y0, 1.0, index);
        if (Quad* q = dynamic_cast<Quad*>(p)) {
            double corners[8][3];
            quadPrism(*q, corners);
        }
        ++forward;
        p = p->next;
    } while (p != modelHead);
    do {
        ++backward;
        p = p->prev;
    } while (p != modelHead);
    check(forward == backward, "forward and backward walks differ");
    check(modelBox(xmin, xmax, ymin, ymax) == 1, "modelBox of a list");
    // the same comparisons in the same order: equal to the bit, even where overflowed geometry made NaN
    const double box[4] = {xmin, xmax, ymin, ymax}, walked[4] = {bx0, bx1, by0, by1};
    check(std::memcmp(box, walked, sizeof box) == 0, "modelBox differs from the union of the boxes");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reader's console message would flood the log.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0; // fmemopen needs at least one byte; the empty file is a unit test
    FILE* stream = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    if (!stream) return 0;
    int result = readModel(stream);
    std::fclose(stream);
    check(result == 0 || result == 1, "result");
    checkList();
    clearModel();
    check(modelHead == nullptr, "clearModel leaves primitives");
    return 0;
}
