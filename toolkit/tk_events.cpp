// tk_events.cpp - opening and closing the toolkit, key routing and the main loop.
//
// Key routing: every key event is looked at before FLTK hands it to a widget. The element that has the
// keyboard focus (or the dialog, when nothing in it has) receives it first through its own "KEYPRESS_CB"
// (GL canvases: key and 1 on press, 0 on release); a press then goes to the nearest "K_ANY" up the parent
// chain (a text field with a "K_ANY" of its own keeps its keys from the dialog's). Text fields and valuators
// then get the key as usual (typing, arrows); everywhere else the key stops there, so Tab does not move the
// focus away from a GL canvas and Escape closes nothing.
#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_drop.h"
#include "toolkit/tk_element.h"
#include "toolkit/tk_key_translate.h"
#include "toolkit/tk_test_events.h"
#include "toolkit/toolkit.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdio>

namespace {

bool opened = false;

// An X error is reported and the program goes on (Xlib's own handler would end the process).
int reportXError(Display* display, XErrorEvent* error) {
    char text[128];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "prizma: X error: %s (request %d)\n", text, error->request_code);
    return 0;
}

TkElement* focusedElement(Fl_Window* window) {
    for (Fl_Widget* w = Fl::focus(); w; w = w->parent()) {
        if (TkElement* element = tkElementOfWidget(w)) return element;
    }
    if (Fl::focus()) return nullptr; // the focus is in a window of another kind (a message box)
    return window ? tkElementOfWidget(window->top_window()) : nullptr;
}

int currentKey() {
    const char* text = Fl::event_text();
    const int textChar = (Fl::event_length() == 1) ? static_cast<unsigned char>(text[0]) : 0;
    return tkTranslateKey(Fl::event_key(), Fl::event_state(), textChar);
}

// Returns true when the key was taken here; otherwise FLTK delivers it as usual.
bool routeKey(int event, Fl_Window* window) {
    TkElement* element = focusedElement(window);
    const int key = element ? currentKey() : 0;
    if (!key) return false;
    const bool press = event == FL_KEYDOWN;
    Fl_Widget* focus = element->widget;
    if (element->kind == TkKind::GlCanvas) {
        tkCall<TkSizeCb>(element, "KEYPRESS_CB", key, press ? 1 : 0);
        element = tkElementOfWidget(focus); // the callback may have destroyed it
        if (!element) return true;
    }
    if (press) {
        for (TkElement* e = element; e; e = e->parent) {
            if (tkFindAttribute(e, "K_ANY")) {
                tkCall<TkKeyCb>(e, "K_ANY", key);
                break;
            }
        }
        element = tkElementOfWidget(focus);
        if (!element) return true;
    }
    return element->kind != TkKind::Text && element->kind != TkKind::Valuator;
}

int dispatch(int event, Fl_Window* window) {
    if ((event == FL_KEYDOWN || event == FL_KEYUP) && routeKey(event, window)) return 1;
    return Fl::handle_(event, window);
}

} // namespace

void tkSetFocus(TkElement* element) {
    if (element && element->widget) Fl::focus(element->widget);
}

int tkOpen(int*, char***) {
    if (opened) return 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return -1;
    fl_open_display(display);
    XSetErrorHandler(reportXError);
    Fl::scheme("gtk+");
    Fl::event_dispatch(dispatch);
    tkStartTestDrops();
    opened = true;
    return 0;
}

void tkOpenControls() {}
void tkOpenGLCanvas() {}

void tkClose() {
    tkWatchFile(nullptr, nullptr);
    tkStopTestDrops();
    tkDestroyAllElements();
    tkClearCallbacks();
    Fl::do_widget_deletion();
    if (opened) Fl::flush();
}

// A turn blocks only when it starts with nothing left to do. While an idle action is on, or an event or a
// due timeout waits, it handles that with a wait that only looks for events: FLTK's blocking wait would run
// timeouts and the idle action, repaint and then block, before the loop could note that the program has
// become idle.
void tkLoopTurn() {
    tkTestBeforeWait(tkIdleActive()); // may repaint, and then find new answers of the server waiting
    Fl::wait(tkIdleActive() || Fl::ready() ? 0.0 : 1e20);
}

int tkMainLoop() {
    tkResetLeave();
    while (!tkLeaveRequested() && Fl::first_window())
        tkLoopTurn();
    tkResetLeave();
    return 0;
}
