// model_file.cpp - the file dialog and opening the chosen file (see model_file.h).
#include "app/model_file.h"

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "toolkit/toolkit.h"

char fileNameBuffer[FILE_NAME_CAPACITY];
const char* const errorBoxTitle = " Mensagem de Erro ";

namespace {

const char* const kCannotOpen = "\n Nao foi possivel abrir arquivo! \n";

const char* nonNull(const char* text) {
    return text ? text : "";
}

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
    TkElement* dialog = tkFileDlg();
    tkSetAttribute(dialog, "DIALOGTYPE", std::strcmp(mode, "r") == 0 ? "OPEN" : "SAVE");
    tkSetAttribute(dialog, "TITLE", "Prizma: Dialogo para selecionar arquivo");
    tkSetAttribute(dialog, "FILTER", "*.*");
    tkSetAttribute(dialog, "FILE", fileNameBuffer);
    tkPopup(dialog, TK_CURRENT, TK_CURRENT);
    const bool cancelled = tkGetInt(dialog, "STATUS") < 0;
    const std::string chosen = cancelled ? "" : nonNull(tkGetAttribute(dialog, "VALUE"));
    tkDestroy(dialog);
    if (cancelled) return nullptr;
    return openModelPath(chosen.c_str(), mode);
}

FILE* openModelPath(const char* path, const char* mode) {
    FILE* stream = keepPath(path) ? openKeptPath(mode) : nullptr;
    if (!stream) tkMessage(errorBoxTitle, kCannotOpen);
    return stream;
}
