// model_file.cpp - the file dialog and the chosen path (see model_file.h).
#include "app/model_file.h"

#include <cstring>

#include "toolkit/tk_file_choice.h"
#include "toolkit/tk_text.h"

char fileNameBuffer[FILE_NAME_CAPACITY];

bool keepModelPath(const char* path) {
    // The terminator needs a byte too: 4095 characters fit, 4096 do not. On false the buffer keeps
    // its earlier path.
    if (!path || std::strlen(path) >= sizeof fileNameBuffer) return false;
    std::strcpy(fileNameBuffer, path);
    return true;
}

bool chooseModelFile(const char* mode, std::string& path) {
    // Overwrites the last path even if the dialog is then cancelled; the choice itself reaches the
    // buffer through keepModelPath, once openModelAt runs.
    std::strcpy(fileNameBuffer, "*.*");
    path = tkChooseFile({std::strcmp(mode, "r") == 0 ? "OPEN" : "SAVE",
                         tkText("Prizma: Dialogo para selecionar arquivo"), "*.*", fileNameBuffer, nullptr});
    return !path.empty(); // empty: cancelled
}
