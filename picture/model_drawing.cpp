// model_drawing.cpp - the whole model drawn by the software renderer (see model_drawing.h).
#include "picture/model_drawing.h"

#include <cstddef>
#include <vector>

#include "model/prm.h"
#include "picture/model_cells.h"
#include "zbuffer/batch.h"

namespace {

std::vector<Prm*> drawn; // the primitives of the picture being drawn, in order; kept between pictures

void drawPrimitives(void*, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        drawn[i]->drawSolidZbuffer();
}

} // namespace

void drawModelZbuffer(const Prm* leftOut, bool backToFront, bool twoThreads) {
    primitivesInView(leftOut, backToFront, drawn);
    if (!drawn.empty()) zbDrawChunked(drawn.size(), drawPrimitives, nullptr, twoThreads);
}
