// VglSelectionHitsProcessor.h - what receives the hit records of a selection.
//
// ProcessHits gets `count` consecutive records (count 0 when nothing was hit). Its result is what the
// selection call returns. It is not called when the selection buffer overflowed.
#pragma once

#include "vgl/handlers/VglSelectionHit.h"

class VglSelectionHitsProcessor {
public:
    virtual ~VglSelectionHitsProcessor() = default;
    virtual int ProcessHits(VglSelectionHit* hits, int count) = 0;
};
