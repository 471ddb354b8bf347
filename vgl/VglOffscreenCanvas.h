// VglOffscreenCanvas.h - a 3D canvas without a window: an off-screen OSMesa context, for programs that run
// without a display or a GPU (prizma-render).
//
// The canvas has a size of its own (the picture's, in pixels) and a context bound to a one-pixel buffer:
// what such a program wants from a redraw is the camera it leaves loaded, the projection and model-view
// matrices, and those depend on the canvas's size (its aspect), not on the buffer's. Its event hub has no
// main loop behind it: deferred redraws wait until the owner calls RunIdle. The hub is created and deleted
// with the canvas; the camera is not owned.
//
// Lifecycle: construct (size >= 1 x 1) -> Ok() -> vgl_* calls -> RunIdle() -> read the matrices -> delete.
// A context that could not be created makes Ok() false; MakeCurrent then does nothing and a redraw draws
// nothing.
#pragma once

#include "vgl/VglCanvas.h"
#include "vgl/VglOsMesaContext.h"

class VglOffscreenCanvas : public VglCanvas {
public:
    VglOffscreenCanvas(VglCamera* camera, int width, int height);
    ~VglOffscreenCanvas() override;

    bool Ok() const { return context.Ok(); } // an off-screen context exists
    void RunIdle();                          // runs the hub's idle tasks (deferred redraws) once

    // ---- Window-system operations --------------------------------------------------------------------------
    void WarpPointer(float, float) override {} // there is no pointer
    void ShowCursor(bool) override {}
    void MakeCurrent() override;
    bool IsContextCurrent() override;
    int GetWidth() override { return width; } // pixels
    int GetHeight() override { return height; }
    bool IsStereoCapable() override { return false; }
    void SwapBuffers() override; // glFinish

private:
    VglOsMesaContext context{1, 1, false};
    int width, height;
};
