// VglClosestHitProcessor.cpp - see VglClosestHitProcessor.h.
#include "vgl/handlers/VglClosestHitProcessor.h"

// Scans the hit records once and copies the winner's fields into the processor's own record, so
// found points at a member and not into the caller's array. The next scan that finds a hit
// overwrites that record.
int VglClosestHitProcessor::ProcessHits(VglSelectionHit* hits, int count) {
    std::uint32_t best = 0xFFFFFFFFu;
    int index = -1;
    for (int i = 0; i < count; ++i) {
        if (hits[i].minDepth < best) { // strict: ties keep the earlier record
            best = hits[i].minDepth;
            index = i;
        }
    }
    if (index < 0) {
        found = nullptr;
        return 0;
    }
    closest.minDepth = hits[index].minDepth;
    closest.maxDepth = hits[index].maxDepth;
    closest.nameCount = hits[index].nameCount;
    closest.names = hits[index].names;
    found = &closest;
    return 1;
}
