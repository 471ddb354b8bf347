// VglManipViewSurface.cpp - forwarding to the event hub (see VglManipViewSurface.h).
#include "vgl/VglManipViewSurface.h"

#include "vgl/VglNotifier.h"

// Passes handler and idle requests to the hub held at the time of the call, so after SetNotifier
// later calls go to the new hub while handlers already attached stay with the old one.
VglManipViewSurface::VglManipViewSurface(VglCamera* cam, VglNotifier* hub)
    : VglViewSurface(cam), notifier(hub) {}

// Also false when the hub refuses: a null or already attached handler, or a position given during
// an iteration.
bool VglManipViewSurface::AddHandler(VglHandler* handler, int at) {
    return notifier ? notifier->AddHandler(handler, at) : false;
}

bool VglManipViewSurface::RemoveHandler(VglHandler* handler) {
    return notifier ? notifier->RemoveHandler(handler) : false;
}

DsPList<VglHandler>::Node* VglManipViewSurface::GetHandlers() {
    return notifier ? notifier->GetHandlers() : nullptr;
}

void VglManipViewSurface::RemoveAllHandlers() {
    if (notifier) notifier->RemoveAllHandlers();
}

// False can also mean the task was merged into an equal one.
bool VglManipViewSurface::AddIdle(VglIdleFunc func, void* data, int mode) {
    return notifier ? notifier->AddIdle(func, data, mode) : false;
}

bool VglManipViewSurface::RemoveIdle(VglIdleFunc func, void* data) {
    return notifier ? notifier->RemoveIdle(func, data) : false;
}
