// tk_top_window.cpp - top-level windows: placement, modal runs and externally destroyed windows.
#include "toolkit/tk_top_window.h"

#include "toolkit/toolkit.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <string>

namespace {

int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

TkTopWindow::TkTopWindow(int width, int height, const char* title) : Fl_Double_Window(width, height) {
    copy_label(title ? title : "");
}

void tkCloseWindow(Fl_Window* window) {
    if (!fl_xevent || fl_xevent->type != DestroyNotify) return window->hide();
    // FLTK reports a native window destroyed from outside as a close request. Freeing what belonged to it
    // (the window, its back buffer) now fails on the server; those errors are expected and ignored.
    XSync(fl_display, False);
    auto* previous = XSetErrorHandler(ignoreXError);
    window->hide();
    XSync(fl_display, False);
    XSetErrorHandler(previous);
}

void TkTopWindow::showAt(int x, int y) {
    const int sw = Fl::w(), sh = Fl::h();
    int nx = this->x(), ny = this->y();
    if (x == TK_CENTER || (x == TK_CURRENT && !everShown_))
        nx = (sw - w()) / 2;
    else if (x != TK_CURRENT)
        nx = x;
    if (y == TK_CENTER || (y == TK_CURRENT && !everShown_))
        ny = (sh - h()) / 2;
    else if (y != TK_CURRENT)
        ny = y;
    position(nx < 0 ? 0 : nx, ny < 0 ? 0 : ny);
    everShown_ = true;
    show();
}

void tkRunModal(TkTopWindow* window, int x, int y) {
    window->set_modal();
    window->showAt(x, y);
    while (window->shown())
        Fl::wait();
}

const char* tkPlainLabel(const char* text, bool button) {
    static std::string escaped;
    escaped.clear();
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '@' || (button && *p == '&')) escaped += *p;
        escaped += *p;
    }
    return escaped.c_str();
}
