// VglCanvas.h - the window-level 3D canvas: the redraw sequence, size changes and deferred redraws.
//
// A redraw makes the GL context current, offers OnPreRedraw to the handlers, sets the viewport to the whole
// canvas, loads the camera, calls the pre-redraw and redraw callbacks, offers OnRedraw (handler overlays),
// draws the shown sub-canvases, calls the post-redraw callback, offers OnPostRedraw and swaps the buffers.
// Each callback and the OnRedraw phase run with the viewport saved around them. A stereo canvas draws the
// left and then the right eye into the back-left and back-right buffers. When MakeCurrent leaves the canvas
// without its context current (its window does not exist yet), Redraw and DrawNow draw nothing.
//
// PostRedraw queues one idle task (mode 1) on the hub; any number of requests before the next idle pass
// merge into one redraw. What depends on the window system (context, size, swap, pointer, cursor) is left
// to a subclass; it creates and deletes the hub, and calls SetNotifier(nullptr) before deleting it.
//
// The physical-screen mode derives the camera's view angle, view matrix and window pan from the size,
// orientation and offset of a physical screen and the viewer's distance to it. Nothing in this system turns
// it or the stereo pair on.
#pragma once

#include "vgl/AlgMatrix.h"
#include "vgl/DsPList.h"
#include "vgl/VglManipViewSurface.h"

class VglSubCanvas;

class VglCanvas : public VglManipViewSurface {
public:
    VglCanvas(VglCamera* camera, VglNotifier* notifier);
    ~VglCanvas() override;

    // ---- Operations of the view surface given a body here ----------------------------------------------
    void SetCamera(VglCamera* camera) override; // the new camera takes the canvas's aspect first
    bool IsCanvas() override { return true; }
    void GetViewport(int& x, int& y, int& width, int& height) override; // 0, 0, width, height
    void Redraw() override;
    int PostRedraw() override; // the redraw-request function's result, or whether a task was queued
    void DrawNow(VglDrawFunc func, void* data) override;
    void WarpPointer(float x, float y) override; // the hub takes (x, y) as the pointer after this event

    // ---- Virtual operations, slots 32 to 63 ------------------------------------------------------------
    virtual bool AddHandlerFirst(VglHandler* handler);
    virtual void AddSubCanvas(VglSubCanvas* sub);
    virtual void RemoveSubCanvas(VglSubCanvas* sub);
    virtual DsPList<VglSubCanvas>::Node* GetSubCanvases() { return subCanvases.Head(); }
    virtual void RemoveAllSubCanvases();
    virtual void SetKeyboardFunc(VglKeyboardFunc func, void* data);
    virtual void SetMouseButtonFunc(VglMouseButtonFunc func, void* data);
    virtual void SetMouseMotionFunc(VglMouseMotionFunc func, void* data);
    virtual void SetEnterLeaveFunc(VglEnterLeaveFunc func, void* data);
    virtual void SetWheelFunc(VglWheelFunc func, void* data);
    virtual void MakeCurrent() = 0;
    virtual bool IsContextCurrent() = 0;
    virtual int GetWidth() = 0;  // pixels
    virtual int GetHeight() = 0; // pixels
    virtual bool IsStereoCapable() = 0;
    virtual void SwapBuffers() = 0;
    virtual void SetRedrawRequestFunc(VglRedrawRequestFunc func, void* data);
    virtual VglRedrawRequestFunc GetRedrawRequestFunc() { return redrawRequestFunc; }
    virtual void* GetRedrawRequestData() { return redrawRequestData; }
    virtual void SetViewerDistance(float distance) { viewerDistance = distance; }
    virtual float GetViewerDistance() { return viewerDistance; }
    virtual void SetScreenSize(float width, float height);
    virtual void GetScreenSize(float& width, float& height);
    virtual void SetScreenOffset(float x, float y);
    virtual void GetScreenOffset(float& x, float& y);
    virtual void SetScreenMatrix(const AlgMatrix& m) { screenMatrix = m; }
    virtual void SetScreenRotation(float degrees, float x, float y, float z);
    virtual const AlgMatrix& GetScreenMatrix() { return screenMatrix; }
    virtual void EnablePhysical(float scale);
    virtual void DisablePhysical() { physical = false; }
    virtual bool IsPhysical() { return physical; }
    virtual float GetPhysicalScale() { return physicalScale; }

    // ---- Size changes and settings -----------------------------------------------------------------------
    void Reshape(); // the size-change sequence, after the subclass has stored the new size
    void SetTrackAspect(bool on) { trackAspect = on; }
    bool GetTrackAspect() const { return trackAspect; }
    void SetStereo(bool on) { stereo = on; }
    bool IsStereo() const { return stereo; }
    static void RedrawTask(void* canvas); // the idle task PostRedraw queues: Redraw on the canvas

private:
    void DrawEye(int eye);
    void PrepareCamera();                           // physical-mode settings, then the camera's Load
    void Bracketed(VglRedrawFunc func, void* data); // func(data) with the viewport saved

    DsPList<VglSubCanvas> subCanvases;
    bool physical = false;
    bool trackAspect = true;
    float physicalScale = 1.0f;
    float viewerDistance = 1.0f;
    float screenWidth = 1.0f;
    float screenHeight = 1.0f;
    float screenOffsetX = 0.0f;
    float screenOffsetY = 0.0f;
    AlgMatrix screenMatrix;
    VglRedrawRequestFunc redrawRequestFunc = nullptr;
    void* redrawRequestData = nullptr;
    bool stereo = false;
};
