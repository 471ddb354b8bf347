// tk_top_window.h - the top-level window of every dialog and box the toolkit shows.
//
// Besides the double-buffered FLTK window it copes with a native window destroyed from outside (a window
// manager's or xdotool's destroy request): the window is then hidden as if it had been closed, without the
// X errors that FLTK would otherwise report for the vanished window.
#pragma once

#include <FL/Fl_Double_Window.H>

class TkTopWindow : public Fl_Double_Window {
public:
    TkTopWindow(int width, int height, const char* title);
    int handle(int event) override;
    void showAt(int x, int y); // screen position, or TK_CENTER / TK_CURRENT per axis
    bool everShown() const { return everShown_; }

private:
    bool everShown_ = false;
};

// Shows the window modally and returns when it is hidden.
void tkRunModal(TkTopWindow* window, int x, int y);

// Escapes the characters FLTK reads as markup in labels ('@'; '&' too when `button`), so texts show as given.
const char* tkPlainLabel(const char* text, bool button = false);
