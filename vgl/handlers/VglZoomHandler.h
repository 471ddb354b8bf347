// VglZoomHandler.h - zooms into the picture with a rubber band; slides, scales and steps through the zoom.
//
// Zooming does not move the camera: it narrows the view window through the camera's zoom stack (a
// magnification and a centre, with a history to step back and forward). Gestures, in normalised canvas
// coordinates:
//   left drag           a rubber band (VglWindow) from the press point; on release the box's larger side,
//                       relative to the canvas, fills the view and the box centre comes to the middle
//                       (boxes thinner than 0.00001 zoom nothing)
//   Ctrl + left drag    the same with the box centred on the press point
//   middle drag         slides the enlarged region with the pointer; Ctrl locks it to the first clear axis
//   Ctrl + right drag   changes the magnification by the scale factor of the dominant component
//   right click         back one zoom step; with Shift, forward one step
// The rubber band is drawn in OnRedraw, after the scene and before the buffer swap. Without a camera every
// event is ignored; no event is consumed (every operation returns 1); redraws are deferred (PostRedraw).
#pragma once

#include "vgl/handlers/VglHandler.h"
#include "vgl/utils/VglWindow.h"

class VglCamera;
class VglViewSurface;

class VglZoomHandler : public VglHandler {
public:
    explicit VglZoomHandler(VglViewSurface* canvas);
    ~VglZoomHandler() override;

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    const char* GetClassName() override { return "ZoomHandler"; }
    int OnMouseButton(int button, int pressed, float x, float y) override;
    int OnMouseMotion(int button, float x, float y) override;
    int OnRedraw() override;                                      // draws the rubber band while it is active
    virtual void ZoomToBox(float w, float h, float cx, float cy); // box size and centre, normalised
    virtual void ZoomPan(float dx, float dy);
    virtual void ZoomScale(float factor);
    virtual void SetCanvas(VglViewSurface* surface);
    virtual int ZoomBack();    // non-zero when it stepped
    virtual int ZoomForward(); // non-zero when it stepped
    virtual int CanZoomBack();
    virtual int CanZoomForward();
    virtual int IsZoomed();

    VglViewSurface* GetCanvas() const { return canvas; }
    VglWindow& GetWindow() { return window; }
    char GetAxisLock() const { return axisLock; }

protected:
    VglCamera* Camera() const; // the canvas's camera, or null

private:
    void EndBox(float x, float y); // left release: the box, if any, becomes a zoom step
    void StepHistory();            // right release: back, or forward with Shift
    void Redraw();

    VglViewSurface* canvas; // not owned
    VglWindow window;
    char axisLock = 0; // VGL_LOCK_...
};
