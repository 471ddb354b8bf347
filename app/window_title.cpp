// window_title.cpp - the main window's title (see window_title.h).
#include "app/window_title.h"

#include <cstring>

// Forms the title from the path's text alone, without touching the disk.
const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    // Points into path, so it lasts no longer: "a/b.prz" gives "b.prz".
    return slash ? slash + 1 : path;
}

std::string windowTitle(const std::string& modelPath, bool unsaved) {
    if (modelPath.empty()) return "Prizma";
    return (unsaved ? "*" : "") + std::string(baseName(modelPath.c_str())) + " - Prizma";
}
