// startup.cpp - start-up: toolkit, description, named elements and callbacks, main loop.
#include "app/startup.h"

#include "app/app_elements.h"
#include "app/file_commands.h"
#include "app/height_field.h"
#include "app/key_commands.h"
#include "app/language.h"
#include "app/model_open.h"
#include "app/model_save.h"
#include "app/usage.h"
#include "glview/canvas_callbacks.h"
#include "snapshot/snapshot_window.h"
#include "toolkit/tk_text.h"
#include "toolkit/toolkit.h"
#include "vgl/vgl_api.h"

#include <cstdio>

TkElement* mainDialog = nullptr;

namespace {

const char* const kDescriptionFile = "prizma.led";
const char* const kAlarmTitle = N_("Erro no arquivo prizma.led!");

char messageBuffer[512]; // the start-up alarm's text

// The alarm about prizma.led; ends with the toolkit closed.
void alarmAndClose() {
    tkAlarm(tkText(kAlarmTitle), messageBuffer, " OK ", nullptr, nullptr);
    tkClose();
}

// The elements the program binds to, in the order it looks them up, with the kind each must have; the main
// dialog holds the others.
const TkNeed kNeeds[] = {{"main", "dialog", nullptr},
                         {"topmsg", "label", "main"},
                         {"datascreen", "glcanvas", "main"},
                         {"heightval", "text", "main"}};

// The valuator's callbacks; the title then says whether heights are unsaved.
int onHeightFactor(TkElement* element, double value) {
    drvSetHeightFac(element, value);
    showModelTitle();
    return TK_DEFAULT;
}

int onHeightDone(TkElement* element) {
    drvHeightDone(element);
    showModelTitle();
    return TK_DEFAULT;
}

// The named callbacks the description may bind to.
void registerCallbacks() {
    tkSetFunction("drvSetHeightFac", onHeightFactor);
    tkSetFunction("drvHeightDone", onHeightDone);
    tkSetFunction("drvKeyCrtl", drvKeyCrtl);
    tkSetFunction("drvDropFile", drvDropFile);
    tkSetFunction("drvCloseMain", drvCloseMain);
    tkSetFunction("drvHeightKey", drvHeightKey);
    snapshotMayQuit = mayDiscardChanges; // Ctrl+Q there asks about unsaved heights too
}

// Whether the description keeps its contract: the four elements of their kinds, and no callback name the
// program does not register. On a breach, says which on standard error and in messageBuffer, for the alarm.
bool keepsContract() {
    const TkBreach breach = tkCheckDescription(kNeeds, sizeof kNeeds / sizeof kNeeds[0]);
    const char* const file = kDescriptionFile;
    const char* const name = breach.name.c_str();
    switch (breach.what) {
    case TkBreachKind::None:
        return true;
    case TkBreachKind::Missing:
        std::fprintf(stderr, "prizma: %s has no element named \"%s\"\n", file, name);
        std::snprintf(messageBuffer, sizeof messageBuffer,
                      tkText("\n O elemento \"%s\" nao existe em %s. \n"), name, file);
        break;
    case TkBreachKind::WrongKind:
        std::fprintf(stderr, "prizma: %s:%d:%d: \"%s\" is a %s, not a %s\n", file, breach.line, breach.column,
                     name, breach.found.c_str(), breach.kind.c_str());
        std::snprintf(messageBuffer, sizeof messageBuffer,
                      tkText("\n O elemento \"%s\" de %s e um %s; o programa precisa de um %s. \n"), name,
                      file, breach.found.c_str(), breach.kind.c_str());
        break;
    case TkBreachKind::Outside:
        std::fprintf(stderr, "prizma: %s:%d:%d: \"%s\" is not inside \"%s\"\n", file, breach.line,
                     breach.column, name, breach.within.c_str());
        std::snprintf(messageBuffer, sizeof messageBuffer,
                      tkText("\n O elemento \"%s\" de %s nao esta dentro do elemento \"%s\". \n"), name, file,
                      breach.within.c_str());
        break;
    case TkBreachKind::UnknownCallback:
        std::fprintf(stderr, "prizma: %s:%d:%d: %s names \"%s\", which the program does not register\n", file,
                     breach.line, breach.column, breach.attribute.c_str(), name);
        std::snprintf(messageBuffer, sizeof messageBuffer,
                      tkText("\n A acao \"%s\" (%s) de %s nao existe no programa. \n"), name,
                      breach.attribute.c_str(), file);
        break;
    }
    return false;
}

// Looks the four elements up, in order; keepsContract has found them all.
void bindElements() {
    TkElement** handles[] = {&mainDialog, &statusLabel, &glCanvasElement, &heightText};
    for (int i = 0; i < 4; ++i)
        *handles[i] = tkGetHandle(kNeeds[i].name);
}

// The view canvas on the GL canvas element, with the default interaction handlers (manipulation current),
// and the main view's callbacks on it.
void createViewCanvas() {
    viewCanvas = vgl_canvas_create(glCanvasElement);
    vgl_set_reshape_func(viewCanvas, onCanvasReshape, nullptr);
    vgl_set_redraw_func(viewCanvas, onCanvasRedraw, nullptr);
    vgl_set_mouse_button_func(viewCanvas, onCanvasButton, viewCanvas);
    vgl_set_mouse_motion_func(viewCanvas, onCanvasMotion, viewCanvas);
}

// prizma [model-file]: the file opens as if chosen with Ctrl+O once the main dialog is shown.
void openModelArgument(int argc, char** argv) {
    if (argc < 2) return;
    if (argc > 2) std::fprintf(stderr, "prizma: only the first model file is opened\n");
    openModelAt(argv[1]);
}

} // namespace

int runPrizma(int* argc, char*** argv) {
    if (wantsUsage(*argc, *argv)) {
        std::fputs(viewerUsage(), stdout);
        return 0;
    }
    setUpLanguage(); // before the first text for the user, the description's own included
    if (tkOpen(argc, argv) != 0) {
        std::fprintf(stderr, "prizma: cannot open the display\n");
        return 1;
    }
    tkOpenControls();
    tkOpenGLCanvas();
    if (const char* error = tkLoad(kDescriptionFile)) {
        std::snprintf(messageBuffer, sizeof messageBuffer, "\n%s\n", error); // a longer text is cut
        alarmAndClose();
        return 1;
    }
    registerCallbacks(); // before the check, which asks for every callback name the description uses
    if (!keepsContract()) {
        alarmAndClose();
        return 1;
    }
    bindElements();
    tkMap(mainDialog);
    tkSetAttribute(heightText, "K_ANY", "drvHeightKey");       // keys typed into the height field stay there
    tkSetAttribute(mainDialog, "DROPFILES_CB", "drvDropFile"); // a file dropped on the window opens
    tkSetAttribute(mainDialog, "CLOSE_CB", "drvCloseMain");    // closing it asks about unsaved heights

    createViewCanvas();
    tkShowXY(mainDialog, TK_CENTER, TK_CENTER);
    openModelArgument(*argc, *argv);
    tkMainLoop();
    quitApp(); // the model and the snapshot window, however the loop ended (Ctrl+Q in either window)
    vgl_canvas_destroy(viewCanvas); // before its element goes with the toolkit
    viewCanvas = nullptr;
    tkClose();
    return 0;
}
