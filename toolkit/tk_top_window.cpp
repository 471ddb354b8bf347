// tk_top_window.cpp - top-level windows: placement, modal runs and externally destroyed windows.
#include "toolkit/tk_top_window.h"

#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_drop.h"
#include "toolkit/tk_test_events.h"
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

TkTopWindow::~TkTopWindow() {
    hide(); // Fl_Window's destructor would hide it without a word
}

void TkTopWindow::flush() {
    Fl_Double_Window::flush();
    tkTestNoteDrawn();
    if (!showPending_) return;
    showPending_ = false;
    onScreen_ = true;
    tkTestWindowShown(this);
}

int TkTopWindow::handle(int event) {
    if (tkHandleDrop(this, event)) return 1;
    return Fl_Double_Window::handle(event);
}

void TkTopWindow::hide() {
    const bool wasShown = shown();
    showPending_ = onScreen_ = false;
    Fl_Double_Window::hide();
    if (wasShown) tkTestWindowHidden(this);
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
    showPending_ = !onScreen_;
    show();
}

void tkRunModal(TkTopWindow* window, int x, int y) {
    window->set_modal();
    window->showAt(x, y);
    while (window->shown())
        tkLoopTurn();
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
