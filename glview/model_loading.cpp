// model_loading.cpp - loading a model file into the model list and the view (see model_loading.h).
#include "glview/model_loading.h"

#include "glview/view_commands.h"
#include "model/height_history.h"
#include "model/model_extent.h"
#include "model/model_fault.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/prm.h"
#include "vgl/vgl_api.h"

namespace {

constexpr double kDefaultModelSize = 50.0;
// From the view a model opens in, holding a walking key reaches the middle of its box in about this time: a
// second to reach top speed, and the rest at it (top speed: the eye's distance over this time less half a
// second). Three seconds then cover 5/8 of the distance, which makes the model look at least twice as wide.
constexpr double kReachSeconds = 4.5;

const char* failure = ""; // why the last load failed

// The place of p in the list from the front (0), or -1 for null.
long indexOf(const Prm* p) {
    if (!p) return -1;
    long i = 0;
    for (const Prm* q = modelHead; q != p; q = q->next)
        ++i;
    return i;
}

// The primitive at that place, or null when the list is shorter.
Prm* primitiveAt(long index) {
    Prm* p = modelHead;
    for (long i = 0; p && i < index; ++i) {
        p = p->next;
        if (p == modelHead) return nullptr;
    }
    return index < 0 ? nullptr : p;
}

// Deletes the model whose front primitive is head, leaving the current list alone.
void deleteModel(Prm* head) {
    Prm* current = modelHead;
    modelHead = head;
    clearModel();
    modelHead = current;
}

} // namespace

int loadModel(FILE* stream, VglCanvas* canvas) {
    heightHistory.clear(); // its steps name the primitives deleted now
    clearModel();
    modelSize = kDefaultModelSize;
    selectedPrm = nullptr;
    modelListValid = 0;
    failure = "";
    const int r = readModel(stream);
    if (r == 0) {
        failure = readModelFailure();
        if (readModelOutOfMemory()) clearModel(); // what it made would keep the memory taken
        return 0;
    }
    if (!modelHead) return r; // the file made no primitive
    ModelExtent extent{};
    if (const char* fault = modelExtentFault(extent)) { // no camera can fit it: nothing of it is kept
        failure = fault;
        clearModel();
        return 0;
    }
    modelSize = extent.size;
    vgl_set_box(canvas, static_cast<float>(extent.xmin), static_cast<float>(extent.xmax),
                static_cast<float>(extent.ymin), static_cast<float>(extent.ymax), 0.0f,
                static_cast<float>(modelSize));
    setPerspectiveView(canvas);
    const float walkSpeed = static_cast<float>(vgl_get_focal_distance(canvas) / (kReachSeconds - 0.5));
    vgl_set_walk_speed(canvas, walkSpeed, walkSpeed);
    return r;
}

const char* loadModelFailure() {
    return failure;
}

ModelFault loadModelFault() {
    ModelFault fault = readModelFault();
    if (fault.line == 0) fault.reason = failure;
    return fault;
}

int reloadModel(FILE* stream) {
    Prm* const old = modelHead;
    const long selected = indexOf(selectedPrm);
    modelHead = nullptr; // the new primitives link themselves into a list of their own
    failure = "";
    ModelExtent extent{};
    const char* fault = readModel(stream) ? nullptr : readModelFailure();
    if (!fault && modelHead) fault = modelExtentFault(extent);
    if (fault) {
        failure = fault;
        clearModel(); // what was read of the new model
        modelHead = old;
        return 0;
    }
    deleteModel(old);
    heightHistory.clear();
    if (modelHead) modelSize = extent.size;
    selectedPrm = primitiveAt(selected);
    modelListValid = 0;
    return 1;
}
