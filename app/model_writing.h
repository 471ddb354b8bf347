// model_writing.h - writing the model list as a model file (model/model_writer.h), whole or not at all.
//
// The file is written through a temporary beside it and renamed over the target once complete and flushed to
// the disk (picture/file_replace.h): a failure at any step - a folder that cannot be written, a full disk -
// leaves the old file as it was and no temporary behind. A replaced file keeps its permissions. The
// primitives are written as they come, so a large model needs no second copy in memory.
#pragma once

#include <string>

// True when the model is written to path; false with the system's reason ("Permission denied", "No space
// left on device", ...) in `reason` otherwise.
bool writeModelFile(const char* path, std::string& reason);
