// model_save.cpp - Ctrl+G and the question before unsaved heights are dropped (see model_save.h).
#include "app/model_save.h"

#include <string>

#include "app/model_open.h"
#include "app/model_writing.h"
#include "model/height_history.h"
#include "toolkit/tk_file_choice.h"
#include "toolkit/tk_text.h"
#include "toolkit/toolkit.h"

namespace {

const char* const kSaveTitle = N_("Prizma: Dialogo para salvar modelo");
const char* const kDefaultName = "modelo.prz";
const char* const kCannotSave = N_("\n Nao foi possivel salvar o modelo: ");
const char* const kAskTitle = N_(" Alteracoes nao Salvas ");
const char* const kAskText = N_("\n Salvar as alteracoes? \n");

} // namespace

// False covers both a cancelled dialog and a failed write; in either case the height history stays
// unsaved and the shown file is unchanged.
bool saveModelCommand() {
    const std::string& shown = shownModelPath();
    const std::string path = tkChooseFile(
        {"SAVE", tkText(kSaveTitle), "*.prz", shown.empty() ? kDefaultName : shown.c_str(), "prz"});
    if (path.empty()) return false; // cancelled
    std::string reason;
    if (!writeModelFile(path.c_str(), reason)) {
        const std::string text = tkText(kCannotSave) + reason + " \n";
        tkErrorMessage(text.c_str());
        return false;
    }
    // Must come before noteModelSaved, which rebuilds the window title from
    // heightHistory.unsaved(); the other way round the title would still show the heights as
    // unsaved.
    heightHistory.markSaved();
    noteModelSaved(path);
    return true;
}

bool mayDiscardChanges() {
    if (!heightHistory.unsaved()) return true;
    switch (tkAlarm(tkText(kAskTitle), tkText(kAskText), tkText("Sim"), tkText("Nao"), tkText("Cancelar"))) {
    case 1:
        // Sim alone does not let the caller go on: cancelling the save dialog or failing to write
        // returns false, so the edits are not lost.
        return saveModelCommand();
    case 2:
        return true;
    // Cancelar, and any result other than the first two buttons, keeps the model.
    default:
        return false;
    }
}
