// tk_gl_window.h - the widget of a GL canvas element: an OpenGL subwindow that reports to named callbacks.
//
// Callbacks (attribute -> signature): "ACTION" (repaint, TkActionCb), "RESIZE_CB" (drawing area width and
// height, TkSizeCb, called before the repaint that follows a size change), "BUTTON_CB", "MOTION_CB",
// "WHEEL_CB", "ENTERWINDOW_CB", "LEAVEWINDOW_CB", "KILLFOCUS_CB". Keys reach "KEYPRESS_CB" through the
// toolkit's key routing (tk_events.cpp). Positions are pixels of the drawing area, y growing downwards.
// The window never swaps its buffers by itself: the repaint callback swaps (tkGLSwapBuffers) when it wants.
// A click gives it the keyboard focus. A pointer event that meets a size change not yet reported (a resize
// and a click in one batch of events) is delivered after the size callback and the repaint: the program then
// works on the drawing area's new size, viewport and matrices. A button event at another position than the
// one last reported is preceded by a "MOTION_CB" to it, with the buttons held before the event: FLTK drops a
// motion that waits in front of a button event, and a busy program would miss the end of a drag.
#pragma once

#include <FL/Fl_Gl_Window.H>

struct TkElement;

class TkGlWindow : public Fl_Gl_Window {
public:
    TkGlWindow(bool doubleBuffered, bool stereo = false);
    static bool CanDoStereo(bool doubleBuffered); // the display has a stereo visual of that kind
    void draw() override;
    void flush() override;
    int handle(int event) override;
    void resize(int x, int y, int width, int height) override;

private:
    void catchUpSize(); // a size change not yet reported: RESIZE_CB and the repaint now
    bool catchUpMotion(TkElement* element, int x, int y, int buttonsBefore);
    void notePointer(int x, int y);                // the position last given to MOTION_CB or BUTTON_CB
    int reportedWidth_ = -1, reportedHeight_ = -1; // size last given to RESIZE_CB
    int pointerX_ = 0, pointerY_ = 0;
    bool pointerKnown_ = false;
};

// The mouse status string of the current event (see toolkit.h); `status` holds at least 8 bytes.
void tkMouseStatus(char* status);
