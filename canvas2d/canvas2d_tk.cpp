// canvas2d_tk.cpp - 2D canvases on toolkit canvas elements (see canvas2d_tk.h).
#include "canvas2d/canvas2d_tk.h"

#include "toolkit/toolkit.h"

namespace {

// Takes the element's image again; the world window keeps its place unless it was the pixel grid.
void refreshFromElement(Canvas2D* c) {
    int width = 0, height = 0;
    std::uint32_t* pixels = tkCanvasPixels(static_cast<TkElement*>(c->source), &width, &height);
    if (!pixels || width <= 0 || height <= 0) { // the element lost its image: draw nowhere
        c->width = c->height = 0;
        return;
    }
    const bool pixelWindow =
        c->wxmin == 0 && c->wymin == 0 && c->wxmax == c->width - 1 && c->wymax == c->height - 1;
    c->pixels = pixels;
    c->width = width;
    c->height = height;
    if (pixelWindow) {
        c->wxmax = width - 1;
        c->wymax = height - 1;
    }
}

void showElement(Canvas2D* c) {
    tkCanvasUpdate(static_cast<TkElement*>(c->source));
}

} // namespace

Canvas2D* c2dCreateOnToolkitCanvas(TkElement* element) {
    int width = 0, height = 0;
    std::uint32_t* pixels = tkCanvasPixels(element, &width, &height);
    Canvas2D* c = c2dCreate(pixels, width, height);
    if (!c) return nullptr;
    c->source = element;
    c->refresh = refreshFromElement;
    c->flush = showElement;
    return c;
}
