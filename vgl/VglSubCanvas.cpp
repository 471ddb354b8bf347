// VglSubCanvas.cpp - drawing and reshaping a sub-canvas inside its parent (see VglSubCanvas.h).
#include "vgl/VglSubCanvas.h"

#include <GL/gl.h>

#include "vgl/VglCamera.h"
#include "vgl/VglCanvas.h"

// Maps a fractional rectangle onto the parent's pixels and draws there with its own camera. Draw
// and Reshape take the parent's size as arguments, while GetViewport and DrawNow ask the parent
// for it. Whatever concerns the window or its context is forwarded, so the parent must outlive
// this object's use.
VglSubCanvas::VglSubCanvas(VglCanvas* parentCanvas, VglCamera* cam, float x, float y, float width,
                           float height)
    : VglViewSurface(cam), parent(parentCanvas), rectX(x), rectY(y), rectWidth(width), rectHeight(height) {}

void VglSubCanvas::PixelRect(int pw, int ph, int& x, int& y, int& width, int& height) const {
    // The casts truncate: 0.5 of a 101-pixel parent gives 50.
    x = static_cast<int>(rectX * static_cast<float>(pw));
    y = static_cast<int>(rectY * static_cast<float>(ph));
    width = static_cast<int>(rectWidth * static_cast<float>(pw));
    height = static_cast<int>(rectHeight * static_cast<float>(ph));
}

void VglSubCanvas::GetViewport(int& x, int& y, int& width, int& height) {
    PixelRect(parent->GetWidth(), parent->GetHeight(), x, y, width, height);
}

void VglSubCanvas::Redraw() {
    parent->Redraw();
}

int VglSubCanvas::PostRedraw() {
    return parent->PostRedraw();
}

void VglSubCanvas::DrawNow(VglDrawFunc func, void* data) {
    // Happens even when func is null, so such a call still switches to the parent's context.
    parent->MakeCurrent();
    if (!func) return;
    int x, y, w, h;
    GetViewport(x, y, w, h);
    // Saved and restored around the call so that the parent's viewport survives it.
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(x, y, w, h);
    if (camera) camera->Load();
    func(data);
    glPopAttrib();
}

void VglSubCanvas::WarpPointer(float x, float y) {
    // From sub-canvas to parent fractions: with rectX 0.5 and rectWidth 0.25, x = 0.5 becomes
    // 0.625.
    parent->WarpPointer(rectX + x * rectWidth, rectY + y * rectHeight);
}

void VglSubCanvas::ShowCursor(bool show) {
    parent->ShowCursor(show);
}

void VglSubCanvas::Draw(int eye, int parentWidth, int parentHeight) {
    int x, y, w, h;
    PixelRect(parentWidth, parentHeight, x, y, w, h);
    // Returns before the push, so the attribute stack stays balanced.
    if (w < 1 || h < 1) return;
    glPushAttrib(GL_VIEWPORT_BIT);
    glViewport(x, y, w, h);
    if (camera) {
        camera->SetStereoEye(eye);
        camera->Load();
    }
    if (preRedrawFunc) preRedrawFunc(preRedrawData);
    if (redrawFunc) redrawFunc(redrawData);
    if (postRedrawFunc) postRedrawFunc(postRedrawData);
    glPopAttrib();
}

void VglSubCanvas::Reshape(int parentWidth, int parentHeight) {
    int x, y, w, h;
    PixelRect(parentWidth, parentHeight, x, y, w, h);
    // Also keeps the aspect division below from dividing by zero.
    if (w < 1 || h < 1) return;
    if (camera) camera->SetAspect(static_cast<float>(w) / static_cast<float>(h));
    if (reshapeFunc) {
        glViewport(x, y, w, h);
        reshapeFunc(w, h, reshapeData);
    }
}
