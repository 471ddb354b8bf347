// model_loading.cpp - loading a model file into the model list and the view (see model_loading.h).
#include "app/model_loading.h"

#include "glview/view_commands.h"
#include "model/model_extent.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "vgl/vgl_api.h"

namespace {

constexpr double kDefaultModelSize = 50.0;

const char* failure = ""; // why the last load failed

} // namespace

int loadModel(FILE* stream, VglCanvas* canvas) {
    clearModel();
    modelSize = kDefaultModelSize;
    selectedPrm = nullptr;
    modelListValid = 0;
    failure = "";
    const int r = readModel(stream);
    if (r == 0) {
        failure = readModelFailure();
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
    return r;
}

const char* loadModelFailure() {
    return failure;
}
