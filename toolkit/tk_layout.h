// tk_layout.h - natural sizes of elements and the layout of boxes.
//
// Every element has a natural size (its "RASTERSIZE" or "SIZE" when given, else a size fit for its kind) and
// expands along none, one or both axes ("EXPAND" = YES, NO, HORIZONTAL, VERTICAL; canvases expand both ways,
// labels and valuators horizontally, a fill along its box). A vbox stacks its children top to bottom, an hbox
// left to right, "GAP" pixels apart inside a "MARGIN" ("WxH"); the room left over is shared evenly by the
// children that expand along the box, and a child that expands across the box takes its whole breadth.
#pragma once

#include <FL/Fl_Group.H>

struct TkElement;

struct TkSize {
    int width = 0, height = 0;
};

TkSize tkNaturalSize(TkElement* element);
void tkExpands(TkElement* element, bool* horizontal, bool* vertical);
void tkLayoutChildren(TkElement* box, int x, int y, int width,
                      int height); // positions the children's widgets

// The widget of a vbox or hbox: lays its children out whenever it is moved or resized.
class TkBox : public Fl_Group {
public:
    TkBox() : Fl_Group(0, 0, 1, 1) {}
    void resize(int x, int y, int width, int height) override;
};
