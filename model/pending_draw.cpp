// pending_draw.cpp - placeholders for the primitives' software-renderer drawing (the Z-buffer facets and the
// 2D canvas figures). Those bodies are drawn by the software renderer's own files once they exist; this file
// goes away then. Until then these operations draw nothing.
#include "model/circ.h"
#include "model/quad.h"

void Circ::drawOutline2D() const {}
void Circ::drawFilled2D() const {}
void Circ::drawSolidZbuffer() const {}

void Quad::drawOutline2D() const {}
void Quad::drawFilled2D() const {}
void Quad::drawSolidZbuffer() const {}
