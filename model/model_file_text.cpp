// model_file_text.cpp - reading a model file whole, as one version of it (see model_file_text.h).
#include "model/model_file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>

#include "model/bound_text.h"
#include "model/file_version.h"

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

// Reads the open file to its end into text; false with errno set on a read error.
bool readAll(int fd, std::string& text, std::size_t expected) {
    text.resize(expected + 1); // one byte more: a file that grew is read to its new end
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size()) text.resize(text.size() * 2);
        const ssize_t n = read(fd, &text[filled], text.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    text.resize(filled);
    return true;
}

// Once: opens the regular file at path and reads it whole. A Changing fault when the file changed meanwhile.
ModelFault readOnce(const char* path, std::string& text) {
    struct stat status;
    if (stat(path, &status) != 0) return openFault(std::strerror(errno));
    if (const char* why = kindFault(status)) return openFault(why); // before opening: a pipe would block
    const std::int64_t start = wallClockNs();
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return openFault(std::strerror(errno));
    ModelFault fault;
    struct stat before, after, atPath;
    if (fstat(fd, &before) != 0) {
        fault = openFault(std::strerror(errno));
    } else if (const char* why = kindFault(before)) { // another file took the name after the first look
        fault = openFault(why);
    } else if (!readAll(fd, text, static_cast<std::size_t>(before.st_size))) {
        fault = openFault(std::strerror(errno));
    } else if (fstat(fd, &after) != 0 || stat(path, &atPath) != 0 ||
               !readOneVersion(fileVersionOf(before), fileVersionOf(after), fileVersionOf(atPath), start)) {
        fault = {ModelFaultKind::Changing, MODEL_FILE_KEEPS_CHANGING};
    }
    close(fd);
    return fault;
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

} // namespace

ModelFault readModelFileText(const char* path, std::string& text) {
    ModelFault fault;
    long waited = 0; // ms, over all the reads
    try {
        for (int read = 0; read < MODEL_FILE_READS; ++read) {
            fault = readOnce(path, text);
            if (fault.kind != ModelFaultKind::Changing || !waitUntilStill(path, waited)) break;
        }
    } catch (const std::bad_alloc&) {
        fault = {ModelFaultKind::Memory, kNoMemory};
    }
    if (!fault.ok()) std::string().swap(text);
    return fault;
}

FILE* textStream(std::string& text) {
    return fmemopen(&text[0], text.size(), "r"); // an empty string still has its terminator to point at
}

ModelFault readModelFile(const char* path, const std::function<ModelFault(FILE*)>& read) {
    std::string text;
    ModelFault fault = readModelFileText(path, text);
    if (!fault.ok()) return fault;
    FILE* stream = textStream(text);
    if (!stream) return {ModelFaultKind::Memory, kNoMemory};
    {
        const BoundText bound(stream, text.data(), text.size()); // the reader parses the text itself
        fault = read(stream);
    }
    std::fclose(stream);
    return fault;
}
