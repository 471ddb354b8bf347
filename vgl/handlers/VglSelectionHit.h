// VglSelectionHit.h - one hit record of an OpenGL selection, as VglSelection parses it.
//
// Depths are the window depths OpenGL reports, unsigned 32-bit: 0 at the near plane, 2^32 - 1 at the far
// plane. `names` points at the hit's names inside the selection's buffer (not owned): it stays valid until the
// next selection with the same VglSelection, or until its buffer is resized.
#pragma once

#include <cstdint>

class VglSelectionHit {
public:
    virtual ~VglSelectionHit() = default;

    std::uint32_t minDepth = 0;
    std::uint32_t maxDepth = 0;
    int nameCount = 0;
    const std::uint32_t* names = nullptr;
};
