// model_fault.cpp - the text of a model file's fault (see model_fault.h).
#include "model/model_fault.h"

const char* const MODEL_HAS_NO_PRIMITIVES = "the model has no primitives";

std::string modelFaultText(const std::string& fileName, const ModelFault& fault) {
    std::string text = fileName;
    if (fault.line > 0) text += ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column);
    return text + ": " + fault.reason;
}
