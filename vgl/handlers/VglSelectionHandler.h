// VglSelectionHandler.h - an interaction handler built around a VglSelection.
//
// It owns a selection on its canvas (its processor is the handler itself, through `forwarder`) and offers the
// selection runs with the selection's renderer, or with a renderer given for one call. A subclass decides
// what to do with the hits (ProcessHits) and when to select; VglCSelectionHandler picks on a left click.
// The selection's renderer starts empty: SetRenderFunc or SetRenderer gives it one.
//
// Positions are normalised canvas coordinates; the volume is as VglSelection::SelectInVolume.
#pragma once

#include "vgl/handlers/VglHandler.h"
#include "vgl/handlers/VglSelection.h"
#include "vgl/handlers/VglSelectionHitsProcessor.h"
#include "vgl/handlers/VglSelectionRendererCB.h"

class VglSelectionHandler : public VglHandler {
public:
    // Passes the hits of the handler's selections to its ProcessHits.
    class Processor : public VglSelectionHitsProcessor {
    public:
        explicit Processor(VglSelectionHandler* owner) : handler(owner) {}
        int ProcessHits(VglSelectionHit* hits, int count) override {
            return handler->ProcessHits(hits, count);
        }

    private:
        VglSelectionHandler* handler;
    };

    VglSelectionHandler(VglViewSurface* canvas, int bufferSize, double pickWidth, double pickHeight);

    const char* GetClassName() override { return "SelectionHandler"; }

    // ---- Own virtual operations, slots 12 to 20 --------------------------------------------------------
    virtual void SetRenderFunc(VglRenderFunc fn, void* data); // the default renderer calls fn(data)
    virtual void SetRenderer(VglSelectionRenderer* renderer); // any renderer (not owned)
    virtual int SelectInVolume(const AlgVector& eye, const AlgVector& dir, float halfWidth, float halfHeight,
                               float depth);
    virtual int SelectInVolume(VglSelectionRenderer* renderer, const AlgVector& eye, const AlgVector& dir,
                               float halfWidth, float halfHeight, float depth);
    virtual int Pick(float x, float y);
    virtual int Pick(float x, float y, VglSelectionRenderer* renderer);
    virtual int SelectAll();
    virtual int SelectAll(VglSelectionRenderer* renderer);
    virtual int ProcessHits(VglSelectionHit* hits, int count) = 0;

    VglSelection& GetSelection() { return selection; }

protected:
    VglSelection selection;
    VglSelectionRendererCB defaultRenderer;
    Processor forwarder{this};
};
