// tk_gl_window.cpp - the GL canvas widget.
#include "toolkit/tk_gl_window.h"
#include "toolkit/tk_drop.h"

#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_element.h"
#include "toolkit/tk_test_events.h"

#include <FL/Fl.H>
#include <FL/gl.h>

namespace {

// IUP-style button names: '1' left, '2' middle, '3' right.
int buttonName(int flButton) {
    return '0' + flButton;
}

int glMode(bool doubleBuffered, bool stereo) {
    return FL_RGB | FL_DEPTH | (doubleBuffered ? FL_DOUBLE : FL_SINGLE) | (stereo ? FL_STEREO : 0);
}

// The status string of a pointer event with those modifier and button flags.
void statusOf(int state, bool doubleClick, char* status) {
    status[0] = (state & FL_SHIFT) ? 'S' : ' ';
    status[1] = (state & FL_CTRL) ? 'C' : ' ';
    status[2] = (state & FL_BUTTON1) ? '1' : ' ';
    status[3] = (state & FL_BUTTON2) ? '2' : ' ';
    status[4] = (state & FL_BUTTON3) ? '3' : ' ';
    status[5] = doubleClick ? 'D' : ' ';
    status[6] = (state & FL_ALT) ? 'A' : ' ';
    status[7] = '\0';
}

} // namespace

void tkMouseStatus(char* status) {
    statusOf(Fl::event_state(), Fl::event() == FL_PUSH && Fl::event_clicks(), status);
}

TkGlWindow::TkGlWindow(bool doubleBuffered, bool stereo) : Fl_Gl_Window(0, 0, 1, 1) {
    mode(glMode(doubleBuffered, stereo));
    end();
}

bool TkGlWindow::CanDoStereo(bool doubleBuffered) {
    return Fl_Gl_Window::can_do(glMode(doubleBuffered, true)) != 0;
}

void TkGlWindow::resize(int x, int y, int width, int height) {
    Fl_Gl_Window::resize(x, y, width, height);
    redraw();
}

void TkGlWindow::flush() {
    // Like Fl_Gl_Window::flush, minus its automatic swap: swapping is the repaint callback's call.
    make_current();
    draw();
    valid(1);
    tkTestNoteDrawn();
}

void TkGlWindow::draw() {
    TkElement* element = tkElementOfWidget(this);
    if (!element) return;
    if (w() != reportedWidth_ || h() != reportedHeight_) {
        reportedWidth_ = w();
        reportedHeight_ = h();
        tkCall<TkSizeCb>(element, "RESIZE_CB", w(), h());
        make_current(); // the callback may have made another context current
    }
    if (tkCallbackOf<TkActionCb>(element, "ACTION")) {
        tkCall<TkActionCb>(element, "ACTION");
        return;
    }
    glClearColor(0, 0, 0, 1); // nothing to draw yet: show black rather than whatever the buffer held
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (mode() & FL_DOUBLE)
        swap_buffers();
    else
        glFlush();
}

void TkGlWindow::catchUpSize() {
    if (shown() && (w() != reportedWidth_ || h() != reportedHeight_)) flush();
}

// FLTK merges the motions that wait together into the last of them, and drops that one when a button event
// waits behind it: the button event brings the position instead. That motion is reported here after all,
// with the buttons held before the button event, so that a drag ends where its release is however busy the
// program was while the pointer moved. False when the motion's callback destroyed the canvas.
bool TkGlWindow::catchUpMotion(TkElement* element, int x, int y, int buttonsBefore) {
    if (!pointerKnown_ || (x == pointerX_ && y == pointerY_)) return true; // no motion to report
    notePointer(x, y);
    char status[8];
    statusOf(buttonsBefore, false, status);
    tkCall<TkMotionCb>(element, "MOTION_CB", x, y, status);
    return tkElementOfWidget(this) == element;
}

void TkGlWindow::notePointer(int x, int y) {
    pointerX_ = x;
    pointerY_ = y;
    pointerKnown_ = true;
}

int TkGlWindow::handle(int event) {
    if (tkHandleDrop(this, event)) return 1; // a file dropped on the canvas is dropped on its dialog
    TkElement* element = tkElementOfWidget(this);
    if (!element) return Fl_Gl_Window::handle(event);
    char status[8];
    tkMouseStatus(status);
    const int x = Fl::event_x(), y = Fl::event_y();
    if (event == FL_PUSH || event == FL_RELEASE || event == FL_DRAG || event == FL_MOVE ||
        event == FL_MOUSEWHEEL)
        catchUpSize();
    switch (event) {
    case FL_PUSH:
    case FL_RELEASE: {
        const bool press = event == FL_PUSH;
        const int b = Fl::event_button();
        const int button = b >= 1 && b <= 3 ? FL_BUTTON(b) : 0; // the status shows these three only
        const int state = Fl::event_state();
        if (!catchUpMotion(element, x, y, press ? state & ~button : state | button)) return 1;
        if (press) Fl::focus(this);
        notePointer(x, y);
        tkCall<TkButtonCb>(element, "BUTTON_CB", buttonName(b), press ? 1 : 0, x, y, status);
        return 1;
    }
    case FL_DRAG:
    case FL_MOVE:
        notePointer(x, y);
        tkCall<TkMotionCb>(element, "MOTION_CB", x, y, status);
        return 1;
    case FL_MOUSEWHEEL:
        if (Fl::event_dy() == 0) return 1; // a horizontal scroll (buttons 6 and 7) is no wheel step
        // forward (away from the user) is positive
        tkCall<TkWheelCb>(element, "WHEEL_CB", static_cast<float>(-Fl::event_dy()), x, y, status);
        return 1;
    case FL_ENTER:
        tkCall<TkActionCb>(element, "ENTERWINDOW_CB");
        return 1;
    case FL_LEAVE:
        tkCall<TkActionCb>(element, "LEAVEWINDOW_CB");
        return 1;
    case FL_FOCUS:
        return 1;
    case FL_UNFOCUS:
        tkCall<TkActionCb>(element, "KILLFOCUS_CB");
        return 1;
    case FL_KEYDOWN:
    case FL_KEYUP:
        return 1; // keys are routed before they get here; never let Tab or Escape escape
    default:
        return Fl_Gl_Window::handle(event);
    }
}
