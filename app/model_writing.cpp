// model_writing.cpp - the model list written whole as a model file (see model_writing.h).
#include "app/model_writing.h"

#include <cerrno>
#include <cstring>

#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/model_writer.h"
#include "model/prm.h"
#include "picture/file_replace.h"

namespace {

// Every primitive's commands and the end, through the writer; false once a write failed.
bool writePrimitives(BlockWriter& writer) {
    std::string text;
    for (const Prm& p : modelPrms()) {
        text.clear();
        appendPrmCommands(p, text);
        if (!writer.put(text.data(), text.size())) return false;
    }
    return writer.put(MODEL_END_COMMAND, std::strlen(MODEL_END_COMMAND)) && writer.flush();
}

} // namespace

bool writeModelFile(const char* path, std::string& reason) {
    OutputFile file;
    bool written = false;
    if (path && file.open(path)) {
        BlockWriter writer(file, 0);
        written = writePrimitives(writer) && file.commit(true); // a saved model survives a crash
    }
    reason = written ? "" : std::strerror(path ? file.error() : ENOENT);
    return written;
}
