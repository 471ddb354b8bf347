// model_file_text.h - a model file read whole, as one version of it, before it is parsed.
//
// Only a regular file is read as a model: a named pipe would block its reader for good, and a device or a
// socket holds no commands. The file's kind is tested before it is opened (opening a device may act on it), and
// it is opened without blocking all the same (another file may take the name in between) and tested again. A
// folder is refused with the system's reason ("Is a directory"), every other kind that is no regular file
// with "not a regular file", a file that cannot be found or opened with the system's reason: Open faults.
//
// The file is then read whole at once, and the read checked with the rule of file_version.h. When the file
// changed during the read it is read again once it has been still for a moment (looked at every 20 ms until
// it is unchanged and still by that rule). After five reads, or when it does not settle within two seconds
// of waiting in all, it is a file that keeps changing (a Changing fault): no version of it is used. A reader that parses the text
// (rather than the file) therefore never takes the start of one version and the end of another.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "model/model_fault.h"

constexpr int MODEL_FILE_READS = 5;                 // reads of a changing file before it is given up
constexpr long MODEL_FILE_SETTLE_MS = 2000;         // the longest wait for it to settle, in all
extern const char* const MODEL_FILE_NOT_REGULAR;    // "not a regular file"
extern const char* const MODEL_FILE_KEEPS_CHANGING; // "the file kept changing while it was read"

// The whole text of the file at path, or the fault (Open, Changing, or Memory for a file larger than the memory
// left) with text emptied.
ModelFault readModelFileText(const char* path, std::string& text);
// A stream that reads the text, which must outlive it (close it with fclose); null when none can be made.
FILE* textStream(std::string& text);
// Reads the model file at path with read (loadModel, reloadModel, readModel) from its whole text: the file's
// own fault, or read's.
ModelFault readModelFile(const char* path, const std::function<ModelFault(FILE*)>& read);
