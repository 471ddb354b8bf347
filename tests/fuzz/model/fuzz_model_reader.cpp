// libFuzzer target for the model file reader: any input must read without a crash, a hang, a leak or an
// overrun, and leave a well-formed model list (the same primitives forwards and backwards, modelBox the union
// of their boxes). The primitives it builds are then queried, so that odd geometry from the file also goes
// through containment, side picking and the prism corners.
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/prm.h"
#include "model/quad.h"
#include "model/quad_geometry.h"
#include "unit/model/model_list_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "model list check failed: %s\n", what);
    std::abort();
}

// The list is well formed, and every primitive answers the geometric queries.
void checkList() {
    const char* fault = modelListFault();
    check(fault == nullptr, fault);
    if (!modelHead) return;
    Prm* p = modelHead;
    do {
        double x0, x1, y0, y1;
        p->getBox(x0, x1, y0, y1);
        int index = -1;
        p->isInside(x0, y1);
        p->pickSide(0.5 * (x0 + x1), 0.5 * (y0 + y1), 0.25 * (x1 - x0), index);
        p->pickVertex(x0, y0, 1.0, index);
        if (Quad* q = dynamic_cast<Quad*>(p)) {
            double corners[8][3];
            quadPrism(*q, corners);
        }
        p = p->next;
    } while (p != modelHead);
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
