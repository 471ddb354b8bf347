// tk_probe - a small program on the toolkit that end-to-end scripts drive with xdotool. It prints what its
// callbacks receive on standard output, one line each; run with PRIZMA_TEST_EVENTS=1, the toolkit's own lines
// ("tk: shown ...") tell the scripts when its windows are on the screen and where to click.
//   tk_probe keys           dialog "TkProbe Keys" with a GL canvas "gl": prints "press <code>" from its
//                           KEYPRESS_CB, "any <code>" from the dialog's K_ANY; Ctrl+Q closes, then "closed"
//   tk_probe canvas         dialog "TkProbe Canvas": a 64x48 2D canvas, bottom row red, the rest blue
//   tk_probe file [FILTER]  file dialog "TkProbe Arquivo" (FILTER "*.*" when not given); prints
//                           "status <STATUS> value <VALUE>"
//   tk_probe save FILE      the same dialog in save mode, starting at FILE
//   tk_probe alarm          alarm "TkProbe Alarm" with buttons "Um", "Dois", "Tres"; prints "button <n>"
//   tk_probe mouse          dialog "TkProbe Mouse" with a GL canvas "gl": prints "motion <x> <y> [<status>]"
//                           from its MOTION_CB and "button <b> <pressed> <x> <y> [<status>]" from its BUTTON_CB
#include "toolkit/toolkit.h"

#include <cstdio>
#include <cstring>

namespace {

// Prints one line: the words, then the number when `n` is given.
void say(const char* words, const long* n = nullptr) {
    if (n)
        std::printf("%s %ld\n", words, *n);
    else
        std::printf("%s\n", words);
    std::fflush(stdout);
}
void sayNumber(const char* words, long n) {
    say(words, &n);
}

int onKeyPress(TkElement*, int key, int press) {
    if (press) sayNumber("press", key);
    return TK_DEFAULT;
}

int onKey(TkElement*, int key) {
    sayNumber("any", key);
    return key == 17 ? TK_CLOSE : TK_DEFAULT;
}

int onMotion(TkElement*, int x, int y, char* status) {
    std::printf("motion %d %d [%s]\n", x, y, status);
    std::fflush(stdout);
    return TK_DEFAULT;
}

int onButton(TkElement*, int button, int pressed, int x, int y, char* status) {
    std::printf("button %c %d %d %d [%s]\n", button, pressed, x, y, status);
    std::fflush(stdout);
    return TK_DEFAULT;
}

int paintCanvas(TkElement* canvas) {
    int w = 0, h = 0;
    std::uint32_t* pixels = tkCanvasPixels(canvas, &w, &h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            pixels[y * w + x] = y == 0 ? 0xFF0000 : 0x0000FF;
    }
    return TK_DEFAULT;
}

int runKeys() {
    const char* error =
        tkLoadBuffer("d = dialog { TITLE = \"TkProbe Keys\" SIZE = 200x150 K_ANY = onKey\n"
                     "  vbox { gl = glcanvas { BUFFER = DOUBLE KEYPRESS_CB = onKeyPress } } }");
    if (error) return say(error), 1;
    tkSetFunction("onKey", onKey);
    tkSetFunction("onKeyPress", onKeyPress);
    tkShowXY(tkGetHandle("d"), TK_CENTER, TK_CENTER);
    tkMainLoop();
    say("closed");
    return 0;
}

int runMouse() {
    const char* error = tkLoadBuffer("d = dialog { TITLE = \"TkProbe Mouse\" SIZE = 200x150\n"
                                     "  vbox { gl = glcanvas { BUFFER = DOUBLE MOTION_CB = onMotion "
                                     "BUTTON_CB = onButton } } }");
    if (error) return say(error), 1;
    tkSetFunction("onMotion", onMotion);
    tkSetFunction("onButton", onButton);
    tkShowXY(tkGetHandle("d"), TK_CENTER, TK_CENTER);
    tkMainLoop();
    return 0;
}

int runCanvas() {
    tkSetFunction("paintCanvas", paintCanvas);
    TkElement* canvas = tkCanvas("paintCanvas");
    tkSetAttribute(canvas, "RASTERSIZE", "64x48");
    tkSetAttribute(canvas, "SCROLLBAR", "NO");
    TkElement* dialog = tkDialog(canvas);
    tkSetAttribute(dialog, "TITLE", "TkProbe Canvas");
    tkSetAttribute(dialog, "RESIZE", "NO");
    tkMap(dialog);
    tkShowXY(dialog, 300, 200);
    tkMainLoop();
    return 0;
}

int runFile(const char* type, const char* filter, const char* file) {
    TkElement* dialog = tkFileDlg();
    tkSetAttribute(dialog, "DIALOGTYPE", type);
    tkSetAttribute(dialog, "TITLE", "TkProbe Arquivo");
    tkSetAttribute(dialog, "FILTER", filter);
    tkSetAttribute(dialog, "FILE", file);
    tkPopup(dialog, TK_CURRENT, TK_CURRENT);
    const char* value = tkGetAttribute(dialog, "VALUE");
    std::printf("status %d value %s\n", tkGetInt(dialog, "STATUS"), value ? value : "(none)");
    return 0;
}

int runAlarm() {
    sayNumber("button", tkAlarm("TkProbe Alarm", "\n Escolha um botao \n", "Um", "Dois", "Tres"));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (tkOpen(&argc, &argv) != 0) return 2;
    const char* mode = argc > 1 ? argv[1] : "";
    int result = 2;
    if (!std::strcmp(mode, "keys"))
        result = runKeys();
    else if (!std::strcmp(mode, "canvas"))
        result = runCanvas();
    else if (!std::strcmp(mode, "file"))
        result = runFile("OPEN", argc > 2 ? argv[2] : "*.*", "*.*");
    else if (!std::strcmp(mode, "save") && argc > 2)
        result = runFile("SAVE", "*.*", argv[2]);
    else if (!std::strcmp(mode, "alarm"))
        result = runAlarm();
    else if (!std::strcmp(mode, "mouse"))
        result = runMouse();
    tkClose();
    return result;
}
