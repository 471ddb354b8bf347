// VglClosestHitProcessor.h - keeps the hit nearest to the eye.
//
// The nearest hit is the one with the smallest minimum depth (unsigned comparison); of equal depths the
// earlier record wins, and a hit on the far plane (depth 2^32 - 1) is never chosen. After a search that found
// one, GetFound() points at a copy of it (its names still point into the selection's buffer); otherwise it is
// null. A selection whose buffer overflowed does not call the processor, so the previous result stays:
// Clear() it first when that matters.
#pragma once

#include "vgl/handlers/VglSelectionHitsProcessor.h"

class VglClosestHitProcessor : public VglSelectionHitsProcessor {
public:
    int ProcessHits(VglSelectionHit* hits, int count) override; // 1 when a hit was kept, else 0
    const VglSelectionHit* GetFound() const { return found; }
    void Clear() { found = nullptr; }

private:
    VglSelectionHit closest;
    VglSelectionHit* found = nullptr;
};
