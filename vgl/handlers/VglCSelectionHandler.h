// VglCSelectionHandler.h - a selection handler that picks on a left click and gives the hits to a callback.
//
// A press of the left button records the position (GetPickX, GetPickY, -1 before the first pick) and picks
// there with the selection's renderer; the hits go to the callback, whose result the pick returns (0 without
// a callback: the hits are discarded). It never consumes an event. The default set-up installs one with a
// 512-word buffer and a 5 x 5 pixel region, without renderer or callback, and leaves it inactive.
#pragma once

#include "vgl/handlers/VglSelectionHandler.h"

using VglSelectionCallback = int (*)(VglSelectionHit* hits, int count, void* data);

class VglCSelectionHandler : public VglSelectionHandler {
public:
    VglCSelectionHandler(VglViewSurface* canvas, int bufferSize, double pickWidth, double pickHeight)
        : VglSelectionHandler(canvas, bufferSize, pickWidth, pickHeight) {}

    const char* GetClassName() override { return "VglCSelectionHandler"; }
    int OnMouseButton(int button, int pressed, float x, float y) override;
    int ProcessHits(VglSelectionHit* hits, int count) override;

    void SetCallback(VglSelectionCallback fn, void* data); // null: hits are discarded
    float GetPickX() const { return pickX; }
    float GetPickY() const { return pickY; }

private:
    VglSelectionCallback callback = nullptr;
    float pickX = -1.0f, pickY = -1.0f;
    void* callbackData = nullptr;
};
