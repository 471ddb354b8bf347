// VglSelectionHandler.cpp - see VglSelectionHandler.h.
#include "vgl/handlers/VglSelectionHandler.h"

// Runs every selection through one VglSelection, which stores a renderer and a processor between
// calls. Overloads without a renderer argument use that stored pair; overloads that take one use
// it for that call alone and report to forwarder, which passes the hits to the subclass's
// ProcessHits. A bufferSize below 1 is ignored, so the selection keeps its 512 words.
VglSelectionHandler::VglSelectionHandler(VglViewSurface* canvas, int bufferSize, double pickWidth,
                                         double pickHeight)
    : selection(canvas) {
    selection.SetBufferSize(bufferSize);
    selection.SetPickSize(pickWidth, pickHeight);
    selection.SetProcessor(&forwarder);
}

void VglSelectionHandler::SetRenderFunc(VglRenderFunc fn, void* data) {
    defaultRenderer.Set(fn, data);
    selection.SetRenderer(&defaultRenderer);
}

void VglSelectionHandler::SetRenderer(VglSelectionRenderer* renderer) {
    // With a null renderer a pick still runs but draws nothing, so the processor gets a count of
    // 0.
    selection.SetRenderer(renderer);
}

int VglSelectionHandler::SelectInVolume(const AlgVector& eye, const AlgVector& dir, float halfWidth,
                                        float halfHeight, float depth) {
    return selection.SelectInVolume(selection.GetRenderer(), selection.GetProcessor(), eye, dir, halfWidth,
                                    halfHeight, depth);
}

int VglSelectionHandler::SelectInVolume(VglSelectionRenderer* renderer, const AlgVector& eye,
                                        const AlgVector& dir, float halfWidth, float halfHeight,
                                        float depth) {
    // Names forwarder directly, so a processor set through GetSelection() is bypassed here, unlike
    // in the overload above.
    return selection.SelectInVolume(renderer, &forwarder, eye, dir, halfWidth, halfHeight, depth);
}

int VglSelectionHandler::Pick(float x, float y) {
    return selection.Pick(selection.GetRenderer(), selection.GetProcessor(), x, y);
}

int VglSelectionHandler::Pick(float x, float y, VglSelectionRenderer* renderer) {
    return selection.Pick(renderer, &forwarder, x, y);
}

int VglSelectionHandler::SelectAll() {
    return selection.SelectAll(selection.GetRenderer(), selection.GetProcessor());
}

int VglSelectionHandler::SelectAll(VglSelectionRenderer* renderer) {
    return selection.SelectAll(renderer, &forwarder);
}
