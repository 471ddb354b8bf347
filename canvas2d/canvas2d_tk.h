// canvas2d_tk.h - a 2D canvas on a toolkit canvas element: it draws into the element's image, which the
// element shows in one blit at its next repaint.
//
// The element's image may be reallocated when the element changes size, so the canvas takes the image's
// address and size again each time it is activated (c2dActivate); activate it at the start of each drawing.
// Drawing inside the element's repaint callback needs nothing more; drawing at other times is shown after
// c2dFlush. Kill the canvas (c2dKill) before destroying the element.
#pragma once

#include "canvas2d/canvas2d.h"

struct TkElement;

// A canvas covering the element's drawing area; null when the element is not a 2D canvas.
Canvas2D* c2dCreateOnToolkitCanvas(TkElement* canvas);
