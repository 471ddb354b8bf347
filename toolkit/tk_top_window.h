// tk_top_window.h - the top-level window of every dialog and box the toolkit shows.
//
// A double-buffered FLTK window placed on the screen by the toolkit's position codes. Its close callback
// hides it with tkCloseWindow, which also copes with a native window destroyed from outside (a window
// manager's or xdotool's destroy request, which FLTK reports as a close): the window is hidden without the X
// errors that freeing the vanished window would otherwise raise. With PRIZMA_TEST_EVENTS=1 it says when it
// is first on the screen after each show and when it is hidden (tk_test_events.h).
#pragma once

#include <FL/Fl_Double_Window.H>

class TkTopWindow : public Fl_Double_Window {
public:
    TkTopWindow(int width, int height, const char* title);
    ~TkTopWindow() override;
    void showAt(int x, int y); // screen position, or TK_CENTER / TK_CURRENT per axis
    bool everShown() const { return everShown_; }
    void flush() override;
    void hide() override;
    int handle(int event) override; // drops (tk_drop.h), then the window's own handling

private:
    bool everShown_ = false;
    bool showPending_ = false; // shown, but its first picture is not on the screen yet
    bool onScreen_ = false;    // its first picture since it was last shown is on the screen
};

// Hides a window on a close request (window controls, Escape, or its native window destroyed from outside).
void tkCloseWindow(Fl_Window* window);

// Shows the window modally and returns when it is hidden.
void tkRunModal(TkTopWindow* window, int x, int y);

// Escapes the characters FLTK reads as markup in labels ('@'; '&' too when `button`), so texts show as given.
const char* tkPlainLabel(const char* text, bool button = false);
