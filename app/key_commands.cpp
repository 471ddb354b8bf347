// key_commands.cpp - the key callback of the main dialog and the commands it runs (see key_commands.h).
#include "app/key_commands.h"

#include <cstdio>
#include <string>

#include "app/app_elements.h"
#include "app/file_commands.h"
#include "app/info_box.h"
#include "app/model_open.h"
#include "app/model_save.h"
#include "glview/axes_triad.h"
#include "glview/canvas_callbacks.h"
#include "glview/height_edits.h"
#include "glview/picking.h"
#include "glview/view_commands.h"
#include "glview/view_elements.h"
#include "model/height_history.h"
#include "model/model_list.h"
#include "snapshot/snapshot_window.h"
#include "toolkit/tk_keys.h"
#include "toolkit/toolkit.h"
#include "vgl/vgl_api.h"

namespace {

// Toolkit key codes: Ctrl+letter is the letter's place in the alphabet; Tab and Enter share Ctrl+I's and
// Ctrl+M's codes.
constexpr int kCtrlG = tkCtrl('G'), kCtrlI = tkCtrl('I'), kCtrlM = tkCtrl('M'), kCtrlN = tkCtrl('N'),
              kCtrlO = tkCtrl('O'), kCtrlQ = tkCtrl('Q'), kCtrlS = tkCtrl('S'), kCtrlZ = tkCtrl('Z');

// u and U: the status line says what changed; the title and the height field follow, and the picture.
void showHeightStep(const std::string& text) {
    tkSetAttribute(statusLabel, "TITLE", text.c_str());
    char value[32];
    std::snprintf(value, sizeof value, "%.2f", selectedHeightRatio());
    if (selectedPrm) tkSetAttribute(heightText, "VALUE", value);
    showModelTitle();
    vgl_redraw(viewCanvas);
}

void toggleAxes() {
    toggleAxesTriad();
    vgl_redraw(viewCanvas);
}

void toggleHelp() {
    helpShown = !helpShown;
    vgl_redraw(viewCanvas);
}

struct KeyCommand {
    int key;
    void (*run)();
};

const KeyCommand kCommands[] = {
    {kCtrlG, [] { saveModelCommand(); }},
    {kCtrlI, showInfoBox},
    {kCtrlM, [] { vgl_set_mode(viewCanvas, VGL_MODE_MANIP); }},
    {kCtrlN, [] { vgl_set_mode(viewCanvas, VGL_MODE_NAVIGATION); }},
    {kCtrlO, openModelCommand},
    {kCtrlS, [] { openSnapshot(mainDialog); }},
    {kCtrlZ, [] { vgl_set_mode(viewCanvas, VGL_MODE_ZOOM_ONCE); }},
    {'H', toggleHelp},
    {'h', toggleHelp},
    {'f', [] { resetView(viewCanvas); }},
    {'r', [] { resetView(viewCanvas); }},
    {'o', [] { setParallelView(viewCanvas); }},
    {'p', [] { setPerspectiveView(viewCanvas); }},
    {'x', [] { setViewX(viewCanvas); }},
    {'y', [] { setViewY(viewCanvas); }},
    {'z', [] { setViewZ(viewCanvas); }},
    {'m', toggleMeasuring},
    {'e', toggleAxes},
    {'u', [] { showHeightStep(undoHeightChange()); }},
    {'U', [] { showHeightStep(redoHeightChange()); }},
};

} // namespace

void quitApp() {
    heightHistory.clear();
    clearModel();
    closeSnapshot();
}

int drvKeyCrtl(TkElement*, int key) {
    tkSetAttribute(statusLabel, "TITLE", statusBlank);
    if (key == kCtrlQ) {
        if (!mayDiscardChanges()) return TK_DEFAULT; // Cancelar
        quitApp();
        return TK_CLOSE;
    }
    for (const KeyCommand& command : kCommands) {
        if (command.key == key) command.run();
    }
    return TK_DEFAULT; // every other code does nothing
}
