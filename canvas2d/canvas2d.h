// canvas2d.h - a small 2D canvas over an RGB image in memory, in the active-canvas style.
//
// A canvas draws into a caller's image of width x height pixels, each 0x00RRGGBB, row 0 at the bottom and
// column 0 at the left (the snapshot rasteriser writes its rows in this order, without a flip). One canvas is
// made active with c2dActivate; the drawing calls that follow go to it, and do nothing while none is active.
// Every write is clipped to the image: nothing outside it is ever touched.
//
// Pixel calls (c2dPixel, c2dLine) take integer pixel coordinates. The world-coordinate calls (c2dArc,
// c2dSector, c2dBegin/c2dVertex/c2dEnd, c2dMark) take doubles in the canvas's world window, which maps
// linearly onto the whole image; until c2dWindow is called world coordinates are pixel coordinates.
//
// Lifecycle: c2dCreate -> c2dActivate -> drawing ... -> c2dKill (which leaves no canvas active if it was).
#pragma once

#include <cstddef>
#include <cstdint>

// Optional observer of the pixel calls, for tests: op is C2D_TRACE_PIXEL (x1, y1 only) or C2D_TRACE_LINE.
enum { C2D_TRACE_PIXEL = 1, C2D_TRACE_LINE = 2 };
using C2dTraceFn = void (*)(void* user, int op, int x1, int y1, int x2, int y2, std::uint32_t color);

struct Canvas2D {
    std::uint32_t* pixels;             // the image, row by row from the bottom row
    int width, height;                 // in pixels
    std::uint32_t foreground;          // colour of lines and world-coordinate figures
    std::uint32_t background;          // colour of c2dClear
    double wxmin, wxmax, wymin, wymax; // world window mapped onto the image
    C2dTraceFn trace;                  // null unless a test observes the calls
    void* traceUser;
    // A canvas on an image owned by someone else (a toolkit canvas): refresh takes the image's current
    // address and size again (called by c2dActivate), flush asks for the image to be shown. Null otherwise.
    void (*refresh)(Canvas2D* canvas);
    void (*flush)(Canvas2D* canvas);
    void* source;
};

// The active canvas, or null. Read it through the calls below.
extern Canvas2D* c2dActiveCanvas;

// ---- Creating and choosing
// --------------------------------------------------------------------------------- A canvas on an image the
// caller owns and keeps alive; null when the image is null or a size is not positive. The foreground starts
// black, the background white.
Canvas2D* c2dCreate(std::uint32_t* pixels, int width, int height);
void c2dKill(Canvas2D* canvas);           // releases the canvas (not the image); null is ignored
Canvas2D* c2dActivate(Canvas2D* canvas);  // later calls draw on this canvas; returns the previous one
void c2dFlush();                          // shows what was drawn, where the image belongs to a window
void c2dGetSize(int* width, int* height); // size of the active canvas in pixels; 0 x 0 when none

// ---- Colours and pixels
// ------------------------------------------------------------------------------------
void c2dBackground(long color); // colour used by c2dClear
void c2dClear();                // the whole image takes the background colour
void c2dForeground(long color); // colour of the lines and figures that follow
// Exactly pixel (x, y) takes the colour (outside the image: nothing happens).
inline void c2dPixel(int x, int y, long color);
// Every pixel of the segment from (x1, y1) to (x2, y2), both ends included, takes the foreground colour.
inline void c2dLine(int x1, int y1, int x2, int y2);
void c2dSetTrace(C2dTraceFn fn, void* user); // observe the active canvas's pixel calls (null: stop)

// ---- World coordinates
// -------------------------------------------------------------------------------------
void c2dWindow(double xmin, double xmax, double ymin,
               double ymax);                                  // world rectangle shown by the whole image
void c2dWorldToPixel(double wx, double wy, int* px, int* py); // nearest pixel of a world point
// Outline of the elliptic arc of centre (xc, yc), width w, height h, from angle a1 to a2 (degrees,
// anticlockwise from +x). A sector is the same arc filled to its centre.
void c2dArc(double xc, double yc, double w, double h, double a1, double a2);
void c2dSector(double xc, double yc, double w, double h, double a1, double a2);
// A figure given vertex by vertex: C2D_CLOSED_LINES draws a closed polyline, C2D_FILL fills the polygon by
// the even-odd rule at pixel centres. c2dEnd draws it on the canvas active at that moment.
enum { C2D_CLOSED_LINES = 1, C2D_FILL = 2 };
void c2dBegin(int mode);
void c2dVertex(double x, double y);
void c2dEnd();
void c2dMark(double x, double y); // a small hollow square (7 x 7 pixels) centred on the point

// ---- Inline pixel calls: the rasteriser's inner loop writes through these
// ----------------------------------
void c2dLineGeneral(Canvas2D* canvas, int x1, int y1, int x2, int y2);

inline void c2dPixel(int x, int y, long color) {
    Canvas2D* c = c2dActiveCanvas;
    if (!c) return;
    if (c->trace) c->trace(c->traceUser, C2D_TRACE_PIXEL, x, y, x, y, static_cast<std::uint32_t>(color));
    if (static_cast<unsigned>(x) >= static_cast<unsigned>(c->width) ||
        static_cast<unsigned>(y) >= static_cast<unsigned>(c->height))
        return; // outside the image
    c->pixels[static_cast<std::size_t>(y) * c->width + x] = static_cast<std::uint32_t>(color) & 0xFFFFFFu;
}

inline void c2dLine(int x1, int y1, int x2, int y2) {
    Canvas2D* c = c2dActiveCanvas;
    if (!c) return;
    if (c->trace) c->trace(c->traceUser, C2D_TRACE_LINE, x1, y1, x2, y2, c->foreground);
    if (y1 != y2) {
        c2dLineGeneral(c, x1, y1, x2, y2);
        return;
    }
    if (static_cast<unsigned>(y1) >= static_cast<unsigned>(c->height)) return; // row outside the image
    int xs = x1 < x2 ? x1 : x2, xe = x1 < x2 ? x2 : x1;
    if (xs < 0) xs = 0;
    if (xe > c->width - 1) xe = c->width - 1;
    std::uint32_t* p = c->pixels + static_cast<std::size_t>(y1) * c->width;
    const std::uint32_t color = c->foreground;
    for (int x = xs; x <= xe; ++x)
        p[x] = color;
}
