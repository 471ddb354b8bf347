// VglViewSurface.h - an abstract 3D drawing surface: a camera and the application's four callbacks.
//
// The callbacks are the reshape (width, height in pixels) and the three redraw stages: pre-redraw, redraw
// (the application's scene) and post-redraw. All start null. The surface never deletes its camera. Redraw,
// deferred redraw, immediate drawing, pointer warp and cursor visibility are left to the concrete canvas.
#pragma once

#include "vgl/AlgMatrix.h"
#include "vgl/VglCallbacks.h"

class VglCamera;

class VglViewSurface {
public:
    explicit VglViewSurface(VglCamera* camera);

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    virtual ~VglViewSurface();                                      // 0
    virtual void SetReshapeFunc(VglReshapeFunc func, void* data);   // 1
    virtual VglReshapeFunc GetReshapeFunc() { return reshapeFunc; } // 2
    virtual void* GetReshapeData() { return reshapeData; }          // 3
    virtual void SetPreRedrawFunc(VglRedrawFunc func, void* data);  // 4
    virtual VglRedrawFunc GetPreRedrawFunc() { return preRedrawFunc; }
    virtual void* GetPreRedrawData() { return preRedrawData; }
    virtual void SetRedrawFunc(VglRedrawFunc func, void* data); // 7
    virtual VglRedrawFunc GetRedrawFunc() { return redrawFunc; }
    virtual void* GetRedrawData() { return redrawData; }
    virtual void SetPostRedrawFunc(VglRedrawFunc func, void* data); // 10
    virtual VglRedrawFunc GetPostRedrawFunc() { return postRedrawFunc; }
    virtual void* GetPostRedrawData() { return postRedrawData; }
    virtual VglCamera* GetCamera() { return camera; }                    // 13
    virtual void SetCamera(VglCamera* newCamera) { camera = newCamera; } // 14
    virtual bool IsCanvas() { return false; }                            // 15
    virtual void GetViewport(int& x, int& y, int& width, int& height);   // 16: pixels; nothing here
    virtual void GetProjectionMatrix(AlgMatrix& m) { m.Identity(); }     // 17
    virtual void GetModelviewMatrix(AlgMatrix& m) { m.Identity(); }      // 18
    virtual void Redraw() = 0;                                           // 19: immediate redraw and swap
    virtual int PostRedraw() = 0;                           // 20: one redraw at the next idle pass
    virtual void DrawNow(VglDrawFunc func, void* data) = 0; // 21: draw into the current frame
    virtual void WarpPointer(float x, float y) = 0;         // 22: normalised position
    virtual void ShowCursor(bool show) = 0;                 // 23

    VglViewSurface(const VglViewSurface&) = delete;
    VglViewSurface& operator=(const VglViewSurface&) = delete;

protected:
    VglCamera* camera; // not owned
    VglReshapeFunc reshapeFunc = nullptr;
    void* reshapeData = nullptr;
    VglRedrawFunc preRedrawFunc = nullptr;
    void* preRedrawData = nullptr;
    VglRedrawFunc redrawFunc = nullptr;
    void* redrawData = nullptr;
    VglRedrawFunc postRedrawFunc = nullptr;
    void* postRedrawData = nullptr;
};
