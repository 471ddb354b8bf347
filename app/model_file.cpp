// model_file.cpp - the file dialog and opening the chosen file (see model_file.h).
#include "app/model_file.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "toolkit/tk_file_choice.h"
#include "toolkit/toolkit.h"

char fileNameBuffer[FILE_NAME_CAPACITY];

namespace {

const char* const kCannotOpen = "\n Nao foi possivel abrir arquivo! \n";

// The chosen path into fileNameBuffer; false when it does not fit.
bool keepPath(const char* path) {
    if (!path || std::strlen(path) >= sizeof fileNameBuffer) return false;
    std::strcpy(fileNameBuffer, path);
    return true;
}

// Opens the kept path; a folder is no model file, though fopen accepts one.
FILE* openKeptPath(const char* mode) {
    FILE* stream = std::fopen(fileNameBuffer, mode);
    struct stat info;
    if (stream && fstat(fileno(stream), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(stream);
        stream = nullptr;
    }
    return stream;
}

} // namespace

FILE* openModelFile(const char* mode) {
    std::strcpy(fileNameBuffer, "*.*");
    const std::string chosen =
        tkChooseFile({std::strcmp(mode, "r") == 0 ? "OPEN" : "SAVE",
                      "Prizma: Dialogo para selecionar arquivo", "*.*", fileNameBuffer, nullptr});
    if (chosen.empty()) return nullptr; // cancelled
    return openModelPath(chosen.c_str(), mode);
}

FILE* openModelPath(const char* path, const char* mode) {
    FILE* stream = keepPath(path) ? openKeptPath(mode) : nullptr;
    if (!stream) tkErrorMessage(kCannotOpen);
    return stream;
}
