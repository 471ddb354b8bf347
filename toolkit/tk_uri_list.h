// tk_uri_list.h - the local file paths named by a dropped text (text/uri-list), decoded safely.
//
// A drop carries one URI per line ("\r\n" or "\n"); lines starting with "#" are comments. A line is taken
// when it is "file:///path" or "file://localhost/path" (the path percent-decoded: "%20" is a blank), or an
// absolute path without a scheme, taken as it stands (some sources give those). A line is skipped when it names another host or
// another scheme, or when its encoding is broken: a "%" not followed by two hexadecimal digits, or a "%00"
// (a path never holds a zero byte), so that no decoded path can differ from what the source meant.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

std::vector<std::string> tkPathsOfUriList(const char* text, std::size_t length);
