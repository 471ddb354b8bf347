// VglCenterFromFrustum.h - finds the centre of a zoomed view: the nearest surface around the middle of it.
//
// ComputeCenter renders the scene in selection mode (up to three times) and takes the nearest hit of
//   1. a pick region of 5 % of the viewport's width and height around the middle of the view,
//   2. failing that, one of 30 %,
//   3. failing that, the whole view.
// From the hit's depth it finds the point P on the view axis at that depth, and the centre lies a quarter of
// (width + height) of the view rectangle at that depth beyond P along the view axis (inside the object, in
// proportion to what is seen of it). The regions are centred on the middle of the view, never on the
// pointer. When nothing is hit anywhere the outputs are left alone and the result is false.
//
// The scene is drawn by the render function when one is set (SetRenderFunc), otherwise by the canvas's
// redraw callback under a single name, otherwise not at all. Either is called with the selection projection
// and the camera's model-view loaded and must load no matrices of its own. Each pick starts with no hit
// remembered, so a pick whose buffer overflowed finds nothing rather than the previous pick's hit.
#pragma once

#include "vgl/handlers/VglClosestHitProcessor.h"
#include "vgl/handlers/VglSelection.h"
#include "vgl/handlers/VglSelectionRenderer.h"
#include "vgl/handlers/VglSelectionRendererCB.h"

class VglViewSurface;

class VglCenterFromFrustum : public VglSelectionRenderer, public VglClosestHitProcessor {
public:
    static constexpr double kInnerRegion = 0.05; // fractions of the viewport
    static constexpr double kOuterRegion = 0.3;

    VglCenterFromFrustum(VglViewSurface* canvas, int bufferSize);

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    ~VglCenterFromFrustum() override;
    void Render() override;
    virtual void SetRenderFunc(VglRenderFunc fn, void* data); // null: back to the canvas's redraw callback
    virtual bool ComputeCenter(float* x, float* y, float* z); // world coordinates
    virtual void SetDiagnostics(bool on) { (void)on; }        // kept for the interface; records nothing
    virtual bool PickAround(double fraction); // region of fraction x the viewport around the middle
    virtual bool PickAll();                   // the camera's whole view

    VglSelection& GetSelection() { return selection; }
    void SetCanvas(VglViewSurface* surface) { // the canvas and its selection's
        canvas = surface;
        selection.SetCanvas(surface);
    }

private:
    VglViewSurface* canvas; // not owned
    VglSelection selection;
    VglRenderFunc renderFunc = nullptr;
    void* renderData = nullptr;
};
