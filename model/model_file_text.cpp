// model_file_text.cpp - reading a model file as one version of it (see model_file_text.h).
#include "model/model_file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>

#include "model/file_version.h"
#include "model/parsed_model.h"

const char* const MODEL_FILE_NOT_REGULAR = "not a regular file";
const char* const MODEL_FILE_KEEPS_CHANGING = "the file kept changing while it was read";

namespace {

constexpr long kLookEveryMs = 20;
const char* const kNoMemory = "there is not enough memory to read the file";

ModelFault openFault(const char* reason) {
    return {ModelFaultKind::Open, reason};
}

// Why a file of that kind is no model file, or null for a regular file.
const char* kindFault(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return nullptr;
    return S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : MODEL_FILE_NOT_REGULAR;
}

// Once: opens the regular file at path and reads its model into parsed; stream then reads the open file from
// its start. A Changing fault when the file changed meanwhile, with nothing read and no stream.
ModelFault readOnce(const char* path, ParsedModel& parsed, FILE*& stream) {
    struct stat status;
    if (stat(path, &status) != 0) return openFault(std::strerror(errno));
    if (const char* why = kindFault(status)) return openFault(why); // before opening: a pipe would block
    const std::int64_t start = wallClockNs();
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return openFault(std::strerror(errno));
    struct stat before, after, atPath;
    if (fstat(fd, &before) != 0) {
        const ModelFault fault = openFault(std::strerror(errno));
        close(fd);
        return fault;
    }
    if (const char* why = kindFault(before)) { // another file took the name after the first look
        close(fd);
        return openFault(why);
    }
    stream = fdopen(fd, "r");
    if (!stream) {
        close(fd);
        throw std::bad_alloc();
    }
    parsed.read(stream);
    if (fstat(fd, &after) == 0 && stat(path, &atPath) == 0 &&
        readOneVersion(fileVersionOf(before), fileVersionOf(after), fileVersionOf(atPath), start) &&
        std::fseek(stream, 0, SEEK_SET) == 0)
        return {};
    parsed.discard();
    std::fclose(stream);
    stream = nullptr;
    return {ModelFaultKind::Changing, MODEL_FILE_KEEPS_CHANGING};
}

void sleepMs(long ms) {
    timespec pause{ms / 1000, (ms % 1000) * 1'000'000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

// Waits until the file at path is unchanged from one look to the next and still by the rule of
// file_version.h, adding the time waited to waited; false when MODEL_FILE_SETTLE_MS are up first.
bool waitUntilStill(const char* path, long& waited) {
    FileVersion last;
    for (bool first = true; waited <= MODEL_FILE_SETTLE_MS; first = false) {
        struct stat status;
        if (stat(path, &status) != 0) return true; // gone: the next read says so
        const FileVersion now = fileVersionOf(status);
        if (!first && sameFileVersion(now, last) && fileStillSince(now, wallClockNs())) return true;
        last = now;
        sleepMs(kLookEveryMs);
        waited += kLookEveryMs;
    }
    return false;
}

// Reads the model at path into parsed, as one version of the file, with stream on the open file (read once
// more after every change, as long as the file settles); the file's fault.
ModelFault readOneVersionOf(const char* path, ParsedModel& parsed, FILE*& stream) {
    ModelFault fault;
    long waited = 0; // ms, over all the reads
    try {
        for (int read = 0; read < MODEL_FILE_READS; ++read) {
            fault = readOnce(path, parsed, stream);
            if (fault.kind != ModelFaultKind::Changing || !waitUntilStill(path, waited)) break;
        }
    } catch (const std::bad_alloc&) {
        parsed.discard();
        if (stream) std::fclose(stream);
        stream = nullptr;
        fault = {ModelFaultKind::Memory, kNoMemory};
    }
    return fault;
}

} // namespace

ModelFault readModelFile(const char* path, const std::function<ModelFault(FILE*)>& read) {
    ParsedModel parsed;
    FILE* stream = nullptr;
    ModelFault fault = readOneVersionOf(path, parsed, stream);
    if (!fault.ok()) return fault;
    {
        const BoundModel bound(stream, parsed);
        fault = read(stream);
    }
    std::fclose(stream);
    return fault;
}
