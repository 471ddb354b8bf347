// tk_screen.cpp - where a widget is on the screen (see tk_screen.h).
#include "toolkit/tk_screen.h"

#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

void tkScreenPosition(Fl_Widget* widget, int* x, int* y) {
    *x = widget->x();
    *y = widget->y();
    if (widget->as_window() && !widget->window()) return; // a top-level window's position is on the screen
    for (Fl_Window* window = widget->window(); window; window = window->window()) {
        *x += window->x();
        *y += window->y();
    }
}
