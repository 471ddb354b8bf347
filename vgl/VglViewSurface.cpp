// VglViewSurface.cpp - camera and callback storage of a view surface (see VglViewSurface.h).
#include "vgl/VglViewSurface.h"

// Stores the camera pointer and, for each callback, a function with its data, which the setters
// replace together; drawing is left to derived classes.
VglViewSurface::VglViewSurface(VglCamera* cam) : camera(cam) {}

VglViewSurface::~VglViewSurface() = default;

void VglViewSurface::SetReshapeFunc(VglReshapeFunc func, void* data) {
    reshapeFunc = func;
    reshapeData = data;
}

void VglViewSurface::SetPreRedrawFunc(VglRedrawFunc func, void* data) {
    preRedrawFunc = func;
    preRedrawData = data;
}

void VglViewSurface::SetRedrawFunc(VglRedrawFunc func, void* data) {
    redrawFunc = func;
    redrawData = data;
}

void VglViewSurface::SetPostRedrawFunc(VglRedrawFunc func, void* data) {
    postRedrawFunc = func;
    postRedrawData = data;
}

// Leaves the outputs untouched, so callers should initialise them, as
// VglCenterFromFrustum::PickAround does.
void VglViewSurface::GetViewport(int&, int&, int&, int&) {}
