// tk_canvas_widget.h - the widget of a 2D canvas element: an RGB image in memory shown in one blit.
//
// The element's pixels (tkCanvasPixels) are width x height values 0x00RRGGBB with row 0 at the bottom, sized
// to the widget. A repaint first calls the element's "ACTION" callback, which draws into the pixels, and then
// copies the whole image to the window at once, the bottom row last on screen. Drawing a pixel or a line
// therefore never talks to the X server.
#pragma once

#include <FL/Fl_Widget.H>

class TkCanvasWidget : public Fl_Widget {
public:
    TkCanvasWidget() : Fl_Widget(0, 0, 1, 1) {}
    void draw() override;
    void resize(int x, int y, int width, int height) override;
};

// Sizes the element's image to width x height (cleared to black when the size changes).
struct TkElement;
void tkSizeCanvasImage(TkElement* element, int width, int height);
