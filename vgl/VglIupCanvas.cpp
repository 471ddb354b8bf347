// VglIupCanvas.cpp - the canvas on a toolkit GL canvas element (see VglIupCanvas.h).
//
// Pointer warp. The normalised target (x, y) becomes the pixel px = int(width · x), py = int(height · y)
// counted from the bottom-left corner, clamped to the drawing area (x = 1 would otherwise land one pixel past
// the right edge). Its screen position is (X + px, Y + height − py − 1), X and Y being the element's top-left
// corner on the screen. The hub then takes (px / (width − 1), py / (height − 1)) as the pointer position:
// exactly what a pointer event at that pixel would report. A canvas with a border shifts the reported pixel
// by one, (px − 1, py + 1), as the border's own pixels lie outside the drawing area.
#include "vgl/VglIupCanvas.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "toolkit/toolkit.h"
#include "vgl/VglExtensions.h"
#include "vgl/VglIupNotifier.h"

namespace {

const char* const kCanvasKey = "_vglCanvas_";
const char* const kUnmappedMessage = "VGLIUP: Using IupGLCanvas before mapping it's dialog.\n";

bool is(const char* value, const char* expected) {
    return value && std::strcmp(value, expected) == 0;
}

int clampTo(int value, int size) {
    return std::max(0, std::min(value, size - 1));
}

} // namespace

VglIupCanvas::VglIupCanvas(TkElement* el, VglCamera* cam)
    : VglCanvas(cam, new VglIupNotifier(el)), element(el) {
    tkSetUserData(element, kCanvasKey, this);
    tkSetAttribute(element, "ACTION", "vgl_redraw_cb");
    tkSetAttribute(element, "RESIZE_CB", "vgl_resize_cb");
    tkSetAttribute(element, "KILLFOCUS_CB", "vgl_killfocus_cb");
    tkSetFunction("vgl_redraw_cb", OnRedraw);
    tkSetFunction("vgl_resize_cb", OnResize);
    tkSetFunction("vgl_killfocus_cb", OnKillFocus);
}

// The hub goes first: its idle tasks (a queued redraw among them) are released and it leaves the list of
// hubs, so no toolkit callback or idle pass can reach this canvas afterwards.
VglIupCanvas::~VglIupCanvas() {
    VglNotifier* hub = notifier;
    SetNotifier(nullptr);
    delete hub;
    if (FromElement(element) == this) tkSetUserData(element, kCanvasKey, nullptr);
}

VglIupCanvas* VglIupCanvas::FromElement(TkElement* element) {
    return static_cast<VglIupCanvas*>(tkGetUserData(element, kCanvasKey));
}

// ---- Toolkit callbacks -------------------------------------------------------------------------------------

int VglIupCanvas::OnRedraw(TkElement* element) {
    if (VglIupCanvas* canvas = FromElement(element)) canvas->Redraw();
    return TK_DEFAULT;
}

int VglIupCanvas::OnResize(TkElement* element, int w, int h) {
    if (VglIupCanvas* canvas = FromElement(element)) {
        canvas->width = w;
        canvas->height = h;
        canvas->Reshape();
    }
    return TK_DEFAULT;
}

int VglIupCanvas::OnKillFocus(TkElement* element) {
    VglIupCanvas* canvas = FromElement(element);
    if (canvas && canvas->GetNotifier()) canvas->GetNotifier()->ClearKeys();
    return TK_DEFAULT;
}

// ---- Context, size and buffers -------------------------------------------------------------------------

bool VglIupCanvas::DrawSize(int* w, int* h) {
    const char* size = tkGetAttribute(element, "DRAWSIZE");
    if (!size) {
        std::fputs(kUnmappedMessage, stdout);
        return false;
    }
    if (std::sscanf(size, "%dx%d", w, h) != 2) *w = *h = 1;
    return true;
}

void VglIupCanvas::MakeCurrent() {
    if (!tkGetAttribute(element, "DRAWSIZE")) {
        std::fputs(kUnmappedMessage, stdout);
        return;
    }
    tkGLMakeCurrent(element);
    if (!glInitialised && IsContextCurrent()) {
        if (!VglInitExtensions()) std::fputs("VGL: Failed initializing UGL.\n", stdout);
        glInitialised = true;
    }
    glFlush();
}

bool VglIupCanvas::IsContextCurrent() {
    return tkGLIsCurrent(element) != 0;
}

int VglIupCanvas::GetWidth() {
    if (width != 0) return width;
    int w = 1, h = 1;
    return DrawSize(&w, &h) ? w : 1;
}

int VglIupCanvas::GetHeight() {
    if (height != 0) return height;
    int w = 1, h = 1;
    return DrawSize(&w, &h) ? h : 1;
}

bool VglIupCanvas::IsStereoCapable() {
    if (!stereoKnown) {
        stereoCached = is(tkGetAttribute(element, "STEREO"), "YES") && !tkGetAttribute(element, "ERROR");
        stereoKnown = true;
    }
    return stereoCached;
}

void VglIupCanvas::SwapBuffers() {
    if (is(tkGetAttribute(element, "BUFFER"), "DOUBLE"))
        tkGLSwapBuffers(element);
    else
        glFlush();
}

// ---- Pointer and cursor --------------------------------------------------------------------------------

void VglIupCanvas::WarpPointer(float x, float y) {
    const int w = GetWidth(), h = GetHeight();
    int px = clampTo(static_cast<int>(static_cast<float>(w) * x), w);
    int py = clampTo(static_cast<int>(static_cast<float>(h) * y), h);
    const char* left = tkGetAttribute(element, "X");
    const char* top = tkGetAttribute(element, "Y");
    if (left && top) {
        char position[40];
        std::snprintf(position, sizeof position, "%dx%d", px + std::atoi(left), std::atoi(top) + h - py - 1);
        tkSetGlobal("CURSORPOS", position);
    }
    if (tkGetInt(element, "BORDER") != 0) {
        py += 1;
        px -= 1;
    }
    const float lastColumn = static_cast<float>(std::max(w - 1, 1));
    const float lastRow = static_cast<float>(std::max(h - 1, 1));
    VglCanvas::WarpPointer(static_cast<float>(px) / lastColumn, static_cast<float>(py) / lastRow);
}

void VglIupCanvas::ShowCursor(bool show) {
    if (show) {
        if (!cursorHidden) return;
        tkSetAttribute(element, "CURSOR", savedCursor.empty() ? nullptr : savedCursor.c_str());
        cursorHidden = false;
        return;
    }
    if (cursorHidden) return; // already hidden: keep the cursor saved the first time
    const char* current = tkGetAttribute(element, "CURSOR");
    savedCursor = current ? current : "";
    tkSetAttribute(element, "CURSOR", "NONE");
    cursorHidden = true;
}
