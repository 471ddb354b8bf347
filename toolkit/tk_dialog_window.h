// tk_dialog_window.h - the window of a dialog element.
//
// It lays its one child (a box) over its whole area whenever its size changes. Closing it with the window
// controls hides it; Escape does not close it. "RESIZE" = "NO" fixes its size.
#pragma once

#include "toolkit/tk_top_window.h"

class TkDialogWindow : public TkTopWindow {
public:
    TkDialogWindow(int width, int height, const char* title);
    void resize(int x, int y, int width, int height) override;
};
