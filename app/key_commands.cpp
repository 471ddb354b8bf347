// key_commands.cpp - the key callback of the main dialog.
#include "app/key_commands.h"

#include "app/app_elements.h"
#include "app/info_box.h"
#include "model/model_list.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kCtrlI = 9; // also Tab
constexpr int kCtrlQ = 17;

} // namespace

void quitApp() {
    clearModel();
}

int drvKeyCrtl(TkElement*, int key) {
    tkSetAttribute(statusLabel, "TITLE", " ");
    switch (key) {
    case kCtrlI:
        showInfoBox();
        break;
    case kCtrlQ:
        quitApp();
        return TK_CLOSE;
    default:
        break;
    }
    return TK_DEFAULT;
}
