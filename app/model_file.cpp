// model_file.cpp - the file dialog and the chosen path (see model_file.h).
#include "app/model_file.h"

#include <cstring>
#include <string>

#include "toolkit/toolkit.h"

char fileNameBuffer[FILE_NAME_CAPACITY];
const char* const errorBoxTitle = " Mensagem de Erro ";

namespace {

const char* nonNull(const char* text) {
    return text ? text : "";
}

} // namespace

bool keepModelPath(const char* path) {
    if (!path || std::strlen(path) >= sizeof fileNameBuffer) return false;
    std::strcpy(fileNameBuffer, path);
    return true;
}

bool chooseModelFile(const char* mode, std::string& path) {
    std::strcpy(fileNameBuffer, "*.*");
    TkElement* dialog = tkFileDlg();
    tkSetAttribute(dialog, "DIALOGTYPE", std::strcmp(mode, "r") == 0 ? "OPEN" : "SAVE");
    tkSetAttribute(dialog, "TITLE", "Prizma: Dialogo para selecionar arquivo");
    tkSetAttribute(dialog, "FILTER", "*.*");
    tkSetAttribute(dialog, "FILE", fileNameBuffer);
    tkPopup(dialog, TK_CURRENT, TK_CURRENT);
    const bool cancelled = tkGetInt(dialog, "STATUS") < 0;
    path = cancelled ? "" : nonNull(tkGetAttribute(dialog, "VALUE"));
    tkDestroy(dialog);
    return !cancelled;
}
