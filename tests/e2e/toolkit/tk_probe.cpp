// tk_probe - a small program on the toolkit that end-to-end scripts drive with xdotool. It prints what its
// callbacks receive on standard output, one line each.
//   tk_probe keys    dialog "TkProbe Keys": GL canvas KEYPRESS_CB and dialog K_ANY codes; Ctrl+Q closes
//   tk_probe canvas  dialog "TkProbe Canvas": a 64x48 2D canvas, bottom row red, the rest blue
//   tk_probe file    file dialog "TkProbe Arquivo"; prints its STATUS and VALUE
//   tk_probe alarm   alarm "TkProbe Alarm" with buttons "Um", "Dois", "Tres"; prints the button pressed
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
    say("ready");
    tkMainLoop();
    say("closed");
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
    say("ready");
    tkMainLoop();
    return 0;
}

int runFile() {
    TkElement* dialog = tkFileDlg();
    tkSetAttribute(dialog, "DIALOGTYPE", "OPEN");
    tkSetAttribute(dialog, "TITLE", "TkProbe Arquivo");
    tkSetAttribute(dialog, "FILTER", "*.*");
    tkSetAttribute(dialog, "FILE", "*.*");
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
        result = runFile();
    else if (!std::strcmp(mode, "alarm"))
        result = runAlarm();
    tkClose();
    return result;
}
