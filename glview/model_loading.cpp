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

ModelFault loadModel(FILE* stream, VglCanvas* canvas) {
    heightHistory.clear(); // its steps name the primitives deleted now
    clearModel();
    modelSize = kDefaultModelSize;
    selectedPrm = nullptr;
    modelListValid = 0;
    const ModelFault read = readModel(stream);
    if (!read.ok()) {
        if (read.kind == ModelFaultKind::Memory) clearModel(); // what it made would keep the memory taken
        return read;
    }
    if (!modelHead) return read; // the file made no primitive
    ModelExtent extent{};
    if (const char* fault = modelExtentFault(extent)) { // no camera can fit it: nothing of it is kept
        clearModel();
        return {ModelFaultKind::Data, fault};
    }
    modelSize = extent.size;
    vgl_set_box(canvas, static_cast<float>(extent.xmin), static_cast<float>(extent.xmax),
                static_cast<float>(extent.ymin), static_cast<float>(extent.ymax), 0.0f,
                static_cast<float>(modelSize));
    setPerspectiveView(canvas);
    const float walkSpeed = static_cast<float>(vgl_get_focal_distance(canvas) / (kReachSeconds - 0.5));
    vgl_set_walk_speed(canvas, walkSpeed, walkSpeed);
    return read;
}

ModelFault reloadModel(FILE* stream) {
    Prm* const old = modelHead;
    const long selected = modelIndexOf(selectedPrm);
    modelHead = nullptr; // the new primitives link themselves into a list of their own
    ModelExtent extent{};
    ModelFault fault = readModel(stream);
    if (fault.ok() && modelHead) {
        if (const char* why = modelExtentFault(extent)) fault = {ModelFaultKind::Data, why};
    }
    if (!fault.ok()) {
        clearModel(); // what was read of the new model
        modelHead = old;
        return fault;
    }
    deleteModel(old);
    heightHistory.clear();
    if (modelHead) modelSize = extent.size;
    selectedPrm = primitiveAt(selected);
    modelListValid = 0;
    return fault;
}
