// VglZoomManipHandler.h - the zoom handler that also tells the manipulation handler where to turn.
//
// It zooms exactly as VglZoomHandler and is, besides, a VglTransformCenterSpecifier: after every zoom gesture
// (a box, a slide, a Ctrl+right scaling, a step through the history) it recomputes the transform centre, so
// that after zooming into a detail the model turns and scales about that detail. The centre is
//   - while the camera is zoomed: found by its VglCenterFromFrustum, from the nearest surface around the
//     middle of the view (kept as it was when nothing is seen);
//   - otherwise: the centre of the camera's scene box.
// Before the first update GetCenter follows the scene box live; each update freezes the centre until the
// next one. SetCenter fixes it by hand. The manipulation handler given to the constructor gets this object
// as its specifier (not owned by it).
#pragma once

#include "vgl/handlers/VglCenterFromFrustum.h"
#include "vgl/handlers/VglTransformCenter.h"
#include "vgl/handlers/VglZoomHandler.h"

class VglZoomManipHandler : public VglZoomHandler, public VglTransformCenterSpecifier {
public:
    static constexpr int kSelectionBufferSize = 512; // words, for the centre finder

    // manipHandler: the user of the centre (a VglTransformCenterUser), or null.
    VglZoomManipHandler(VglViewSurface* canvas, VglHandler* manipHandler);
    ~VglZoomManipHandler() override;

    // ---- Handler slots ---------------------------------------------------------------------------------
    const char* GetClassName() override { return "ZoomManipHandler"; }
    int OnMouseButton(int button, int pressed, float x, float y) override; // the zoom, then the centre
    void SetCanvas(VglViewSurface* surface) override;
    int ZoomBack() override;    // the step, then the centre (whether it stepped or not)
    int ZoomForward() override; // likewise
    virtual void SetCenterRenderFunc(VglRenderFunc fn, void* data); // what the centre finder draws

    // ---- Specifier slots (world coordinates) -------------------------------------------------------------
    int UpdateCenter() override;
    void GetCenter(float* x, float* y, float* z) override;
    void SetCenter(float x, float y, float z) override;

    bool IsCenterFixed() const { return centerFixed; }
    VglCenterFromFrustum& GetCenterFinder() { return centerFinder; }

private:
    VglCenterFromFrustum centerFinder;
    float center[3] = {0.0f, 0.0f, 0.0f};
    bool centerFixed = false;
};
