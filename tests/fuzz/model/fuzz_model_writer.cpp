// libFuzzer target for the model file writer: whatever model the reader makes of the input and the viewer
// would hold (every number finite and in range: model_extent.h; the reader's TRANSLATE commands can push a
// coordinate to infinity, and loading refuses such a model), written as a model file (model_writer.h) reads
// back as the very same model, every field to the bit, and writing that again gives the same text. The reader's corpus seeds it: its models have the odd numbers (subnormals, -0,
// the largest doubles, long mantissas) and the odd geometry that a writer must keep.
#include "model/model_extent.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/model_writer.h"
#include "unit/model/model_bytes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "model writer check failed: %s\n", what);
    std::abort();
}

ModelFault readText(const void* data, size_t size) {
    FILE* stream = fmemopen(const_cast<void*>(data), size, "r");
    check(stream != nullptr, "fmemopen");
    const ModelFault fault = readModel(stream);
    std::fclose(stream);
    return fault;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setReadModelConsoleMessage(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool held = readText(data, size).ok() && (!modelHead || !modelRangeFault());
    if (held) {
        const std::string model = modelBytes();
        const std::string text = modelFileText();
        clearModel();
        const ModelFault again = readText(text.data(), text.size());
        check(again.ok(), again.reason.c_str());
        check(modelBytes() == model, "the model read back differs");
        check(modelFileText() == text, "the model written again differs");
    }
    clearModel();
    return 0;
}
