// tk_uri_list.cpp - decoding a dropped URI list into local paths (see tk_uri_list.h).
#include "toolkit/tk_uri_list.h"

#include <cstring>

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The percent-decoded path, or false when the encoding is broken.
bool percentDecode(const std::string& encoded, std::string& path) {
    path.clear();
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            path += encoded[i];
            continue;
        }
        const int high = i + 2 < encoded.size() ? hexValue(encoded[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(encoded[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) return false; // cut short, not hexadecimal, or a zero byte
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// The local path of one line, or false when the line names none.
bool pathOfLine(const std::string& line, std::string& path) {
    if (line.empty() || line[0] == '#') return false;
    if (line[0] == '/') { // a plain path is taken as it stands
        path = line;
        return true;
    }
    for (const char* prefix : {"file://localhost/", "file:///"}) {
        const std::size_t n = std::strlen(prefix);
        if (line.compare(0, n, prefix) == 0) return percentDecode(line.substr(n - 1), path);
    }
    return false;
}

} // namespace

std::vector<std::string> tkPathsOfUriList(const char* text, std::size_t length) {
    std::vector<std::string> paths;
    if (!text) return paths;
    std::string line, path;
    for (std::size_t i = 0; i <= length; ++i) {
        const char c = i < length ? text[i] : '\n';
        if (c != '\n' && c != '\0') {
            line += c;
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (pathOfLine(line, path)) paths.push_back(path);
        line.clear();
        if (c == '\0') break; // the text ends at a zero byte
    }
    return paths;
}
