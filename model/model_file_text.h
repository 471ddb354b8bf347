// model_file_text.h - a model file read as one version of it: the model is read from the file aside, and
// used only when the file did not change while it was read.
//
// Only a regular file is read as a model: a named pipe would block its reader for good, and a device or a
// socket holds no commands. The file's kind is tested before it is opened (opening a device may act on it), and
// it is opened without blocking all the same (another file may take the name in between) and tested again. A
// folder is refused with the system's reason ("Is a directory"), every other kind that is no regular file
// with "not a regular file", a file that cannot be found or opened with the system's reason: Open faults.
//
// The reader then parses the open file itself (with no copy of its text: chunked_reader.h reads it in
// blocks) into a model of its own (parsed_model.h), and the read is checked with the rule of file_version.h.
// A file that shrinks while it is read only ends early for the reader (it reads with read calls, never
// through a mapping, which would fault on pages past the new end), and the check sees the change. When the
// file changed during the read, the model read is deleted and the file read again once it has been still for
// a moment (looked at every 20 ms until it is unchanged and still by that rule). After five reads, or when it
// does not settle within two seconds of waiting in all, it is a file that keeps changing (a Changing fault):
// no version of it is used. So no model is ever made of the start of one version and the end of another.
#pragma once

#include <cstdio>
#include <functional>

#include "model/model_fault.h"

constexpr int MODEL_FILE_READS = 5;                 // reads of a changing file before it is given up
constexpr long MODEL_FILE_SETTLE_MS = 2000;         // the longest wait for it to settle, in all
extern const char* const MODEL_FILE_NOT_REGULAR;    // "not a regular file"
extern const char* const MODEL_FILE_KEEPS_CHANGING; // "the file kept changing while it was read"

// Reads the model file at path with read (loadModel, reloadModel, readModel): read is called only with a
// version of the file read whole, with a stream on the file (at its start) to which the model read from it
// is bound, so that read's readModel takes that model. The file's own fault (Open, Changing, or Memory when
// not even the reader's buffers could be had), with read not called; else read's. Until read takes the model
// read aside, it is held beside the model list (for a viewer that opens a file over a model: both models).
ModelFault readModelFile(const char* path, const std::function<ModelFault(FILE*)>& read);
