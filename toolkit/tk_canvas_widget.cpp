// tk_canvas_widget.cpp - the 2D canvas widget and its image.
#include "toolkit/tk_canvas_widget.h"

#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_element.h"

#include <FL/fl_draw.H>

namespace {

// fl_draw_image asks for the screen rows top to bottom; screen row y is image row (height - 1 - y).
void imageLine(void* data, int x, int y, int count, unsigned char* rgb) {
    const TkElement* element = static_cast<const TkElement*>(data);
    // Turns the top-down row into a bottom-up one: with a height of 10, screen row 0 reads image
    // row 9 and screen row 9 reads image row 0.
    const std::uint32_t* row =
        element->pixels.data() + static_cast<size_t>(element->pixelHeight - 1 - y) * element->pixelWidth;
    for (int i = 0; i < count; ++i) {
        std::uint32_t p = row[x + i];
        rgb[3 * i] = static_cast<unsigned char>(p >> 16);
        rgb[3 * i + 1] = static_cast<unsigned char>(p >> 8);
        rgb[3 * i + 2] = static_cast<unsigned char>(p);
    }
}

} // namespace

// Both sides are at least 1, so the pixel array is never empty afterwards.
void tkSizeCanvasImage(TkElement* element, int width, int height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    // An unchanged size keeps the picture, which lets draw() call this before every repaint.
    if (width == element->pixelWidth && height == element->pixelHeight) return;
    element->pixelWidth = width;
    element->pixelHeight = height;
    element->pixels.assign(static_cast<size_t>(width) * height, 0);
}

void TkCanvasWidget::resize(int x, int y, int width, int height) {
    Fl_Widget::resize(x, y, width, height);
    if (TkElement* element = tkElementOfWidget(this)) tkSizeCanvasImage(element, width, height);
}

void TkCanvasWidget::draw() {
    TkElement* element = tkElementOfWidget(this);
    if (!element) return;
    tkSizeCanvasImage(element, w(), h());
    tkCall<TkActionCb>(element, "ACTION");
    if (!tkElementOfWidget(this)) return; // the callback destroyed the canvas
    // The callback drew the whole image anew: all of it is shown, also where a partial exposure asked for a
    // part only, so that no part of the window keeps a picture the callback has replaced.
    fl_push_no_clip();
    fl_draw_image(imageLine, element, x(), y(), element->pixelWidth, element->pixelHeight, 3);
    fl_pop_clip();
}

// The pointer holds until the image changes size, so fetch it again after a resize.
std::uint32_t* tkCanvasPixels(TkElement* canvas, int* width, int* height) {
    if (!canvas || canvas->kind != TkKind::Canvas) return nullptr;
    // Without a widget the size comes from "RASTERSIZE", which lets a program draw before the
    // canvas is mapped.
    if (canvas->pixels.empty()) {
        int w = 0, h = 0;
        if (canvas->widget) {
            w = canvas->widget->w();
            h = canvas->widget->h();
        } else {
            tkParseSize(tkFindAttribute(canvas, "RASTERSIZE"), &w, &h);
        }
        tkSizeCanvasImage(canvas, w, h);
    }
    if (width) *width = canvas->pixelWidth;
    if (height) *height = canvas->pixelHeight;
    return canvas->pixels.data();
}

// Only marks the widget as damaged; the callback and the copy to the window happen when FLTK next
// draws it.
void tkCanvasUpdate(TkElement* canvas) {
    if (canvas && canvas->kind == TkKind::Canvas && canvas->widget) canvas->widget->redraw();
}
