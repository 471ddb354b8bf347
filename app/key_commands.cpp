// key_commands.cpp - the key callback of the main dialog and the commands it runs (see key_commands.h).
#include "app/key_commands.h"

#include <string>

#include "app/app_elements.h"
#include "app/info_box.h"
#include "app/model_file.h"
#include "app/model_open.h"
#include "glview/canvas_callbacks.h"
#include "glview/view_commands.h"
#include "glview/view_elements.h"
#include "model/model_list.h"
#include "snapshot/snapshot_window.h"
#include "toolkit/tk_keys.h"
#include "toolkit/toolkit.h"
#include "vgl/vgl_api.h"

namespace {

// Toolkit key codes: Ctrl+letter is the letter's place in the alphabet; Tab and Enter share Ctrl+I's and
// Ctrl+M's codes.
constexpr int kCtrlI = tkCtrl('I'), kCtrlM = tkCtrl('M'), kCtrlN = tkCtrl('N'), kCtrlO = tkCtrl('O'),
              kCtrlQ = tkCtrl('Q'), kCtrlS = tkCtrl('S'), kCtrlZ = tkCtrl('Z');

// Ctrl+O: the file dialog, then the model.
void openModelCommand() {
    std::string path;
    if (chooseModelFile("r", path)) openModelAt(path.c_str());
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
};

} // namespace

void quitApp() {
    clearModel();
    closeSnapshot();
}

int drvKeyCrtl(TkElement*, int key) {
    tkSetAttribute(statusLabel, "TITLE", statusBlank);
    if (key == kCtrlQ) {
        quitApp();
        return TK_CLOSE;
    }
    for (const KeyCommand& command : kCommands) {
        if (command.key == key) command.run();
    }
    return TK_DEFAULT; // every other code does nothing
}
