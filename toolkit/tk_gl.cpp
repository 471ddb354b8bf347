// tk_gl.cpp - GL context, buffer swap and bitmap glyph lists of GL canvas elements.
#include "toolkit/tk_element.h"
#include "toolkit/tk_test_events.h"
#include "toolkit/toolkit.h"

#include <FL/Fl_Gl_Window.H>
#define FL_INTERNALS 1 // Fl_X: whether a window still waits for its first exposure
#include <FL/x.H>

#include <GL/gl.h>
#include <GL/glx.h>

namespace {

// The element's GL window once it has a native window, else null.
Fl_Gl_Window* shownGlWindow(TkElement* element) {
    if (!element || element->kind != TkKind::GlCanvas || !element->widget) return nullptr;
    auto* window = static_cast<Fl_Gl_Window*>(element->widget->as_gl_window());
    return window && window->shown() ? window : nullptr;
}

XFontStruct* loadFixedFont() {
    XFontStruct* font = XLoadQueryFont(fl_display, "-misc-fixed-medium-r-normal--13-*-*-*-*-*-iso8859-1");
    return font ? font : XLoadQueryFont(fl_display, "fixed");
}

// The glyph's metrics, or null when the font has no such character.
const XCharStruct* glyphOf(const XFontStruct* font, unsigned c) {
    if (font->min_byte1 != 0 || font->max_byte1 != 0) return nullptr; // two-byte fonts are not used
    if (c < font->min_char_or_byte2 || c > font->max_char_or_byte2) return nullptr;
    if (!font->per_char) return &font->max_bounds;
    const XCharStruct* glyph = &font->per_char[c - font->min_char_or_byte2];
    const bool missing = glyph->width == 0 && glyph->lbearing == 0 && glyph->rbearing == 0 &&
                         glyph->ascent == 0 && glyph->descent == 0;
    return missing ? nullptr : glyph;
}

// glXUseXFont records nothing for a glyph without ink (a space would not move the raster position):
// such lists become a bitmap of no pixels that advances by the glyph's width.
void fixEmptyGlyphs(const XFontStruct* font, int first, int count, unsigned listBase) {
    static const GLubyte noPixels = 0;
    for (int i = 0; i < count; ++i) {
        const XCharStruct* glyph = glyphOf(font, static_cast<unsigned>(first + i));
        const bool empty =
            !glyph || glyph->rbearing <= glyph->lbearing || glyph->ascent + glyph->descent <= 0;
        if (!empty) continue;
        glNewList(listBase + first + i, GL_COMPILE);
        glBitmap(0, 0, 0, 0, glyph ? static_cast<GLfloat>(glyph->width) : 0.0f, 0, &noPixels);
        glEndList();
    }
}

struct ExposureFilter {
    Window window;
    unsigned long swapRequest;
};

Bool reportedBeforeSwap(Display*, XEvent* event, XPointer filter) {
    const auto* f = reinterpret_cast<const ExposureFilter*>(filter);
    return event->type == Expose && event->xexpose.window == f->window &&
           event->xexpose.serial < f->swapRequest;
}

// A swap shows a whole picture over the window: exposures the server reported before it took the swap
// (their serial precedes the swap's first request) need no repaint, and a window uncovered just before a
// long redraw is not drawn a second time. Those reported after the swap stay queued, and so does the first
// exposure of a newly mapped window, which the toolkit waits for before it paints the window at all.
void forgetExposuresBefore(Fl_Gl_Window* window, unsigned long swapRequest) {
    const Fl_X* native = Fl_X::i(window);
    if (!native || native->wait_for_expose) return;
    XSync(fl_display, False); // every exposure reported before the swap is queued now
    ExposureFilter filter{fl_xid(window), swapRequest};
    XEvent event;
    while (XCheckIfEvent(fl_display, &event, reportedBeforeSwap, reinterpret_cast<XPointer>(&filter))) {
    }
    if (window->damage() == FL_DAMAGE_EXPOSE) window->clear_damage(); // an exposure read before the swap
}

} // namespace

void tkGLMakeCurrent(TkElement* glCanvas) {
    if (Fl_Gl_Window* window = shownGlWindow(glCanvas)) window->make_current();
}

int tkGLIsCurrent(TkElement* glCanvas) {
    Fl_Gl_Window* window = shownGlWindow(glCanvas);
    return window && window->context() &&
           glXGetCurrentContext() == static_cast<GLXContext>(window->context());
}

void tkGLSwapBuffers(TkElement* glCanvas) {
    if (Fl_Gl_Window* window = shownGlWindow(glCanvas)) {
        const unsigned long swapRequest = NextRequest(fl_display);
        window->swap_buffers();
        if (window->mode() & FL_DOUBLE) forgetExposuresBefore(window, swapRequest);
        tkTestNoteDrawn();
        tkTestSay("swapped", glCanvas->name.c_str());
    }
}

int tkGLUseFont(TkElement* glCanvas, int first, int count, unsigned listBase) {
    Fl_Gl_Window* window = shownGlWindow(glCanvas);
    if (!window || first < 0 || count <= 0) return 0;
    window->make_current();
    XFontStruct* font = loadFixedFont();
    if (!font) return 0;
    glXUseXFont(font->fid, first, count, static_cast<int>(listBase + first));
    fixEmptyGlyphs(font, first, count, listBase);
    XFreeFont(fl_display, font);
    return 1;
}
