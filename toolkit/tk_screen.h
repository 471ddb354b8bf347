// tk_screen.h - where a widget is on the screen.
#pragma once

class Fl_Widget;

// Screen position of the widget's top-left pixel: its own position plus those of the windows it sits in.
void tkScreenPosition(Fl_Widget* widget, int* x, int* y);
