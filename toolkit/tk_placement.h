// tk_placement.h - where a window goes beside another one: plain arithmetic on screen rectangles, without
// FLTK, so that it can be tested alone.
//
// The new window stands right of the other one when the screen has room there, else left of it, with a gap
// between them and their tops level (moved down or up only as far as the screen's edges ask). When neither
// side has room it goes where it covers the least of the other window: the area covered is the width covered
// times the height covered, and each is least with the window against one edge of the screen, so the corners
// and edges of the screen are the candidates (the side first, then below, then above, on a tie). A window
// larger than the screen starts at the screen's top-left corner.
#pragma once

struct TkRect {
    int x, y, width, height; // screen pixels; x to the right, y downwards
};

struct TkPoint {
    int x, y;
};

// The top-left corner for a window of width x height beside `other`, on the screen area `screen`, with `gap`
// pixels between the two when they stand side by side.
TkPoint tkPlaceBeside(const TkRect& other, int width, int height, const TkRect& screen, int gap);
