// canvas2d.cpp - creating, choosing and clearing 2D canvases, and lines in pixel coordinates (see
// canvas2d.h).
//
// A general line is drawn along its major axis: one pixel per column (or row), the other coordinate rounded
// to the nearest pixel. The loop runs only over the part of the major axis inside the image, so a line with
// far-away ends costs no more than one across the image.
#include "canvas2d/canvas2d.h"

#include <cmath>
#include <cstring>
#include <new>

Canvas2D* c2dActiveCanvas = nullptr;

Canvas2D* c2dCreate(std::uint32_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0) return nullptr;
    Canvas2D* c = new (std::nothrow) Canvas2D{};
    if (!c) return nullptr;
    c->pixels = pixels;
    c->width = width;
    c->height = height;
    c->foreground = 0x000000;
    c->background = 0xFFFFFF;
    c->wxmin = 0;
    c->wxmax = width - 1;
    c->wymin = 0;
    c->wymax = height - 1;
    return c;
}

void c2dKill(Canvas2D* canvas) {
    if (!canvas) return;
    if (c2dActiveCanvas == canvas) c2dActiveCanvas = nullptr;
    delete canvas;
}

Canvas2D* c2dActivate(Canvas2D* canvas) {
    Canvas2D* previous = c2dActiveCanvas;
    c2dActiveCanvas = canvas;
    if (canvas && canvas->refresh) canvas->refresh(canvas);
    return previous;
}

void c2dFlush() {
    if (c2dActiveCanvas && c2dActiveCanvas->flush) c2dActiveCanvas->flush(c2dActiveCanvas);
}

void c2dGetSize(int* width, int* height) {
    const Canvas2D* c = c2dActiveCanvas;
    if (width) *width = c ? c->width : 0;
    if (height) *height = c ? c->height : 0;
}

void c2dBackground(long color) {
    if (c2dActiveCanvas) c2dActiveCanvas->background = static_cast<std::uint32_t>(color) & 0xFFFFFFu;
}

void c2dForeground(long color) {
    if (c2dActiveCanvas) c2dActiveCanvas->foreground = static_cast<std::uint32_t>(color) & 0xFFFFFFu;
}

void c2dClear() {
    Canvas2D* c = c2dActiveCanvas;
    if (!c || c->width <= 0 || c->height <= 0) return;
    std::uint32_t* first = c->pixels; // the bottom row, then copies of it
    for (int x = 0; x < c->width; ++x)
        first[x] = c->background;
    const std::size_t rowBytes = sizeof(std::uint32_t) * c->width;
    for (int y = 1; y < c->height; ++y)
        std::memcpy(first + static_cast<std::size_t>(y) * c->width, first, rowBytes);
}

void c2dSetTrace(C2dTraceFn fn, void* user) {
    if (!c2dActiveCanvas) return;
    c2dActiveCanvas->trace = fn;
    c2dActiveCanvas->traceUser = user;
}

void c2dLineGeneral(Canvas2D* c, int x1, int y1, int x2, int y2) {
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const bool alongX = std::fabs(dx) >= std::fabs(dy);
    // major axis a (x or y), minor axis b; the segment runs from (a1, b1) to (a2, b2)
    const double a1 = alongX ? x1 : y1, a2 = alongX ? x2 : y2, b1 = alongX ? y1 : x1;
    const double slope = alongX ? (dx != 0 ? dy / dx : 0) : dx / dy;
    const int alast = alongX ? c->width - 1 : c->height - 1, blast = alongX ? c->height - 1 : c->width - 1;
    const double lo = std::fmax(std::fmin(a1, a2), 0.0), hi = std::fmin(std::fmax(a1, a2), double(alast));
    for (int a = static_cast<int>(lo); a <= hi; ++a) {
        const double b = std::floor(b1 + (a - a1) * slope + 0.5);
        if (b < 0 || b > blast) continue; // this pixel lies outside the image
        const int ib = static_cast<int>(b);
        const int x = alongX ? a : ib, y = alongX ? ib : a;
        c->pixels[static_cast<std::size_t>(y) * c->width + x] = c->foreground;
    }
}
