// VglCSelectionHandler.cpp - see VglCSelectionHandler.h.
#include "vgl/handlers/VglCSelectionHandler.h"

namespace {

// Turns a left press into a pick at that point and forwards the hits to the callback.
constexpr int kLeftButton = 1;

} // namespace

int VglCSelectionHandler::OnMouseButton(int button, int pressed, float x, float y) {
    if (button == kLeftButton && pressed) {
        // Stored before Pick, so that a callback run during it reads the new position.
        pickX = x;
        pickY = y;
        Pick(x, y);
    }
    return 1;
}

int VglCSelectionHandler::ProcessHits(VglSelectionHit* hits, int count) {
    return callback ? callback(hits, count, callbackData) : 0;
}

void VglCSelectionHandler::SetCallback(VglSelectionCallback fn, void* data) {
    callback = fn;
    callbackData = data;
}
