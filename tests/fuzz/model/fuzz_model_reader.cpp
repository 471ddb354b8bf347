// libFuzzer target for the model file reader: any input must read without a crash, a hang, a leak or an
// overrun, and leave a well-formed model list (the same primitives forwards and backwards, modelBox the union
// of their boxes). The same bytes are read again in blocks of 1 to 16 bytes: where the scanner's block edges
// fall must change nothing (model to the bit, and the fault: its kind, reason and place). They are read a
// third time in chunks of 1 to 64 bytes on 1 to 3 threads (the parallel reader of large files, cut small so
// that a short input has many chunks), from a file, into the model list or aside: model and fault must be the
// serial reader's; the file's half is read as a model file is (parsed_model.h), aside from the model list,
// then taken by readModel from the stream it is bound to. The primitives it builds are
// then queried, so that odd geometry from the file also goes through containment, side picking and the prism
// corners.
#include "model/chunked_reader.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/model_walk.h"
#include "model/parsed_model.h"
#include "model/prm.h"
#include "model/quad.h"
#include "model/quad_geometry.h"
#include "model/text_scanner.h"
#include "unit/model/model_bytes.h"
#include "unit/model/model_list_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "model reader check failed: %s\n", what);
    std::abort();
}

// The list is well formed, and every primitive answers the geometric queries.
void checkList() {
    const char* fault = modelListFault();
    check(fault == nullptr, fault);
    if (!modelHead) return;
    for (Prm& p : modelPrms()) {
        double x0, x1, y0, y1;
        p.getBox(x0, x1, y0, y1);
        int index = -1;
        p.isInside(x0, y1);
        p.pickSide(0.5 * (x0 + x1), 0.5 * (y0 + y1), 0.25 * (x1 - x0), index);
        p.pickVertex(x0, y0, 1.0, index);
        if (Quad* q = dynamic_cast<Quad*>(&p)) {
            double corners[8][3];
            quadPrism(*q, corners);
        }
    }
}

ModelFault readBytes(const std::uint8_t* data, size_t size, size_t block) {
    FILE* stream = fmemopen(const_cast<std::uint8_t*>(data), size, "r");
    check(stream != nullptr, "fmemopen");
    const ModelFault fault = readModel(stream, block);
    std::fclose(stream);
    check(fault.kind == ModelFaultKind::None || fault.kind == ModelFaultKind::Data ||
              fault.kind == ModelFaultKind::Memory,
          "a reader's fault of a kind only opening a file gives");
    check(fault.ok() == fault.reason.empty(), "a failure without a reason, or a reason for success");
    check(fault.line >= 0 && fault.column >= (fault.line > 0 ? 1 : 0), "a place before the file's start");
    return fault;
}

bool sameFault(const ModelFault& a, const ModelFault& b) {
    return a.kind == b.kind && a.reason == b.reason && a.line == b.line && a.column == b.column;
}

// The bytes read in chunks from a file: into the model list for an even size, else aside from it (the list
// left as it was) and then taken by readModel on the stream the parsed model is bound to.
ModelFault readChunked(const std::uint8_t* data, size_t size) {
    const size_t chunk = 1 + data[0] % 64;
    const int threads = 1 + static_cast<int>(size / 2 % 3);
    const int fd = memfd_create("fuzz_model_reader", 0);
    check(fd >= 0, "memfd_create");
    check(write(fd, data, size) == static_cast<ssize_t>(size), "write");
    FILE* stream = fdopen(fd, "r");
    check(stream != nullptr && std::fseek(stream, 0, SEEK_SET) == 0, "fdopen");
    ModelFault fault;
    if (size % 2 == 0) {
        fault = readModelInChunks(stream, chunk, threads);
    } else {
        ParsedModel parsed;
        parsed.read(stream, chunk, threads);
        check(modelHead == nullptr, "a model read aside went into the model list");
        const BoundModel bound(stream, parsed);
        fault = readModel(stream);
    }
    std::fclose(stream);
    return fault;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reader's console message would flood the log.
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0; // fmemopen needs at least one byte; the empty file is a unit test
    const ModelFault fault = readBytes(data, size, TextScanner::DEFAULT_BLOCK);
    checkList();
    const std::string model = modelBytes();
    clearModel();
    check(modelHead == nullptr, "clearModel leaves primitives");

    const ModelFault again = readBytes(data, size, 1 + size % 16);
    check(modelBytes() == model, "the model depends on the block size");
    check(sameFault(again, fault), "the result, the reason or the place depends on the block size");
    clearModel();

    const ModelFault chunked = readChunked(data, size);
    checkList();
    check(modelBytes() == model, "the model read in chunks");
    check(sameFault(chunked, fault), "the result, the reason or the place read in chunks");
    clearModel();
    return 0;
}
