// libFuzzer target for the drop decoder: any text another program sends must decode without a crash, a hang or
// a read outside it, into paths that are absolute and hold no zero byte. The decoder must also agree with
// itself: every path it gives, written back as a "file://" URI with every byte outside [A-Za-z0-9/._-]
// percent-encoded, decodes to that same path alone; the text ends at its first zero byte; and a text cut in two
// at a line break decodes to the paths of its two halves, one after the other.
#include "toolkit/tk_uri_list.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Paths = std::vector<std::string>;

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "uri list check failed: %s\n", what);
    std::abort();
}

Paths decode(const std::string& text) {
    return tkPathsOfUriList(text.data(), text.size());
}

bool plainByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
           c == '.' || c == '_' || c == '-';
}

std::string fileUri(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string uri = "file://";
    for (const unsigned char c : path) {
        if (plainByte(c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

void checkPaths(const Paths& paths) {
    for (const std::string& path : paths) {
        check(!path.empty() && path[0] == '/', "a path that is not absolute");
        check(path.find('\0') == std::string::npos, "a path with a zero byte");
        const Paths again = decode(fileUri(path) + "\r\n");
        check(again.size() == 1 && again[0] == path, "a path that does not survive being written as a URI");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact-size heap copy, so that a read past the end is caught even for the empty input.
    std::vector<char> bytes(data, data + size);
    const Paths paths = tkPathsOfUriList(size ? bytes.data() : nullptr, size);
    if (size == 0) check(paths.empty(), "paths from nothing");
    checkPaths(paths);

    const std::string text(bytes.begin(), bytes.end());
    const std::string upToZero = text.substr(0, text.find('\0'));
    check(decode(upToZero) == paths, "bytes after a zero byte are read");

    // Cut at the line break nearest the middle: the halves decode on their own.
    const std::size_t cut = upToZero.rfind('\n', upToZero.size() / 2);
    if (cut == std::string::npos) return 0;
    Paths halves = decode(upToZero.substr(0, cut));
    const Paths second = decode(upToZero.substr(cut + 1));
    halves.insert(halves.end(), second.begin(), second.end());
    check(halves == paths, "a line's paths depend on the lines around it");
    return 0;
}
