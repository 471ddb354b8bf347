// model_fault.h - why a model file could not be used: the value the reader and the loaders return, and its
// text for a person.
//
// The same text serves prizma-render, which prints it after its own name on standard error, and the viewer.
// When the reader stopped at a command, the text names the place where that command begins:
// "FILE:LINE:COLUMN: reason" (line and column from 1, the column in bytes); otherwise (the file could not be
// opened, kept changing, ended before END, or the model cannot be used for a reason found after reading it)
// "FILE: reason".
#pragma once

#include <string>

enum class ModelFaultKind {
    None, // nothing failed
    Open, // the file could not be opened or read as a model file (the system's reason, or not a regular file)
    Changing, // the file kept changing while it was read: no one version of it could be read
    Data,     // the reader stopped at a command or before END, or the model cannot be fitted or drawn
    Memory,   // no memory was left for the model's primitives
};

struct ModelFault {
    ModelFaultKind kind = ModelFaultKind::None;
    std::string reason; // one line of English; "" when nothing failed
    long line = 0;      // where the failing command begins (from 1), or 0
    long column = 0;

    bool ok() const { return kind == ModelFaultKind::None; }
};

// Why an empty model cannot be drawn or written out.
extern const char* const MODEL_HAS_NO_PRIMITIVES; // "the model has no primitives"

// "FILE:LINE:COLUMN: reason" when the fault has a place, else "FILE: reason".
std::string modelFaultText(const std::string& fileName, const ModelFault& fault);
