// model_fault.h - why a model file could not be used, as one line for a person.
//
// The same text serves prizma-render, which prints it after its own name on standard error, and the viewer.
// When the reader stopped at a command, the text names the place where that command begins:
// "FILE:LINE:COLUMN: reason" (line and column from 1, the column in bytes); otherwise (the file ended before
// END, or the model cannot be used for a reason found after reading it) "FILE: reason".
#pragma once

#include <string>

struct ModelFault {
    std::string reason; // one line of English; "" when nothing failed
    long line = 0;      // where the failing command begins (from 1), or 0
    long column = 0;
};

// The last readModel's failure: its reason, with the command's place when it stopped at one; an empty reason
// after a success.
ModelFault readModelFault();
// "FILE:LINE:COLUMN: reason" when the fault has a place, else "FILE: reason".
std::string modelFaultText(const std::string& fileName, const ModelFault& fault);
