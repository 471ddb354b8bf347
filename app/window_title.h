// window_title.h - the main window's title: "Prizma" before a model file is shown, then "FILE - Prizma" with
// the file's name without its folders, and "*FILE - Prizma" while some height differs from the file.
#pragma once

#include <string>

std::string windowTitle(const std::string& modelPath, bool unsaved); // modelPath "" : no file shown
const char* baseName(const char* path);                              // the part after the last '/'
