// startup.cpp - start-up: toolkit, description, named elements and callbacks, main loop.
#include "app/startup.h"

#include "app/app_elements.h"
#include "app/height_callback.h"
#include "app/key_commands.h"
#include "toolkit/toolkit.h"

#include <cstdio>

TkElement* mainDialog = nullptr;
TkElement* statusLabel = nullptr;
TkElement* glCanvasElement = nullptr;
TkElement* heightText = nullptr;

namespace {

const char* const kDescriptionFile = "prizma.led";
const char* const kAlarmTitle = "Erro no arquivo prizma.led!";

char messageBuffer[512]; // the start-up alarm's text

// The alarm about prizma.led; ends with the toolkit closed.
void alarmAndClose() {
    tkAlarm(kAlarmTitle, messageBuffer, " OK ", nullptr, nullptr);
    tkClose();
}

// Looks the four elements up in order; on a missing one says which and returns false.
bool bindElements() {
    static const char* const names[] = {"main", "topmsg", "datascreen", "heightval"};
    TkElement** handles[] = {&mainDialog, &statusLabel, &glCanvasElement, &heightText};
    for (int i = 0; i < 4; ++i) {
        *handles[i] = tkGetHandle(names[i]);
        if (*handles[i]) continue;
        std::fprintf(stderr, "prizma: %s has no element named \"%s\"\n", kDescriptionFile, names[i]);
        std::snprintf(messageBuffer, sizeof messageBuffer, "\n O elemento \"%s\" nao existe em %s. \n",
                      names[i], kDescriptionFile);
        return false;
    }
    return true;
}

} // namespace

int runPrizma(int* argc, char*** argv) {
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
    if (!bindElements()) {
        alarmAndClose();
        return 1;
    }
    tkMap(mainDialog);
    tkSetFunction("drvSetHeightFac", drvSetHeightFac);
    tkSetFunction("drvKeyCrtl", drvKeyCrtl);

    // The view canvas on glCanvasElement and its reshape, redraw, button and motion callbacks are created
    // here, between the callbacks above and showing the dialog, once the view library is in.

    tkShowXY(mainDialog, TK_CENTER, TK_CENTER);
    tkMainLoop();
    tkClose();
    return 0;
}
