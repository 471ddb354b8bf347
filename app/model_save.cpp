// model_save.cpp - Ctrl+G and the question before unsaved heights are dropped (see model_save.h).
#include "app/model_save.h"

#include <string>

#include "app/model_file.h"
#include "app/model_open.h"
#include "app/model_writing.h"
#include "model/height_history.h"
#include "toolkit/toolkit.h"

namespace {

const char* const kSaveTitle = "Prizma: Dialogo para salvar modelo";
const char* const kDefaultName = "modelo.prz";
const char* const kCannotSave = "\n Nao foi possivel salvar o modelo: ";
const char* const kAskTitle = " Alteracoes nao Salvas ";
const char* const kAskText = "\n Salvar as alteracoes? \n";

// The file chosen in the save dialog; false when it was cancelled.
bool chooseFile(std::string& path) {
    const std::string& shown = shownModelPath();
    TkElement* dialog = tkFileDlg();
    tkSetAttribute(dialog, "DIALOGTYPE", "SAVE");
    tkSetAttribute(dialog, "TITLE", kSaveTitle);
    tkSetAttribute(dialog, "FILTER", "*.prz");
    tkSetAttribute(dialog, "FILE", shown.empty() ? kDefaultName : shown.c_str());
    tkPopup(dialog, TK_CURRENT, TK_CURRENT);
    const char* value = tkGetAttribute(dialog, "VALUE");
    const bool chosen = tkGetInt(dialog, "STATUS") >= 0 && value;
    if (chosen) path = value;
    tkDestroy(dialog);
    return chosen;
}

} // namespace

bool saveModelCommand() {
    std::string path, reason;
    if (!chooseFile(path)) return false;
    if (!writeModelFile(path.c_str(), reason)) {
        const std::string text = kCannotSave + reason + " \n";
        tkMessage(errorBoxTitle, text.c_str());
        return false;
    }
    heightHistory.markSaved();
    noteModelSaved(path);
    return true;
}

bool mayDiscardChanges() {
    if (!heightHistory.unsaved()) return true;
    switch (tkAlarm(kAskTitle, kAskText, "Sim", "Nao", "Cancelar")) {
    case 1:
        return saveModelCommand();
    case 2:
        return true;
    default:
        return false;
    }
}
