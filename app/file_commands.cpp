// file_commands.cpp - opening, dropping and quitting with unsaved heights asked about (see file_commands.h).
#include "app/file_commands.h"

#include <string>

#include "app/model_file.h"
#include "app/model_open.h"
#include "app/model_save.h"
#include "glview/view_elements.h"
#include "toolkit/toolkit.h"

// The question comes before the file dialog, so a refusal shows no dialog, and a save made on the
// way is finished before another path is asked for.
void openModelCommand() {
    if (!mayDiscardChanges()) return;
    std::string path;
    if (chooseModelFile("r", path)) openModelAt(path.c_str());
}

int drvCloseMain(TkElement*) {
    return mayDiscardChanges() ? TK_DEFAULT : TK_IGNORE;
}

int drvDropFile(TkElement*, const char* path, int index) {
    // Later files of one drop leave before the status line is cleared, so what opening the first
    // one reported stays readable.
    if (index != 0) return TK_DEFAULT;
    tkSetAttribute(statusLabel, "TITLE", statusBlank);
    if (mayDiscardChanges()) openModelAt(path);
    return TK_DEFAULT;
}
