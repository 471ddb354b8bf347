// tk_file_choice.h - choosing a file in one call: the file dialog made, set up, shown modally where it was
// last, read and destroyed (toolkit.h's tkFileDlg and tk_file_dialog.h's attributes).
#pragma once

#include <string>

struct TkFileChoice {
    const char* type;      // "OPEN", or "SAVE" (which asks before it replaces a file)
    const char* title;     // the dialog's title
    const char* filter;    // "*.*" (every file), "*.png", ...
    const char* file;      // the folder and the name it starts at
    const char* extension; // a save dialog's: what a name typed without an extension gets ("png"), or null
};

// The full path chosen, or "" when the dialog was cancelled.
std::string tkChooseFile(const TkFileChoice& choice);
