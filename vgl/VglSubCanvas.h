// VglSubCanvas.h - a view drawn in a rectangle of a parent canvas, with its own camera and callbacks.
//
// The rectangle is given in fractions of the parent's size (x, y from the bottom-left corner, width,
// height). The parent draws every shown sub-canvas after its own scene, once per eye, and passes size changes
// on to it. A sub-canvas may bring a handler, which the parent puts first in its handler list while the
// sub-canvas is attached. Redraw requests, pointer warps and the cursor go to the parent. Nothing in this
// system creates sub-canvases.
#pragma once

#include "vgl/VglViewSurface.h"

class VglCanvas;
class VglHandler;

class VglSubCanvas : public VglViewSurface {
public:
    VglSubCanvas(VglCanvas* parent, VglCamera* camera, float x, float y, float width, float height);

    void GetViewport(int& x, int& y, int& width, int& height) override; // pixels of the parent
    void Redraw() override;
    int PostRedraw() override;
    void DrawNow(VglDrawFunc func, void* data) override;
    void WarpPointer(float x, float y) override; // normalised in the sub-canvas
    void ShowCursor(bool show) override;

    void Draw(int eye, int parentWidth, int parentHeight);            // one eye, in its own viewport
    void Reshape(int parentWidth, int parentHeight);                  // aspect and reshape callback
    void SetHandler(VglHandler* newHandler) { handler = newHandler; } // before AddSubCanvas
    VglHandler* GetHandler() const { return handler; }
    void Show(bool on) { shown = on; }
    bool IsShown() const { return shown; }

private:
    void PixelRect(int parentWidth, int parentHeight, int& x, int& y, int& width, int& height) const;

    VglCanvas* parent; // not owned
    VglHandler* handler = nullptr;
    float rectX, rectY, rectWidth, rectHeight;
    bool shown = true;
};
