// VglHandler.cpp - handler defaults and activation (see VglHandler.h).
#include "vgl/handlers/VglHandler.h"

#include "vgl/VglNotifier.h"

// Gives every event and redraw phase a default that returns 1, so a derived handler overrides only
// what it uses and the rest passes on. The pointer position is read from the hub and not stored
// here.
VglHandler::VglHandler(bool suspends) : suspendsIdle(suspends) {}

VglHandler::~VglHandler() = default;

int VglHandler::OnKey(int, int, float, float) {
    return 1;
}
int VglHandler::OnMouseButton(int, int, float, float) {
    return 1;
}
int VglHandler::OnMouseMotion(int, float, float) {
    return 1;
}
int VglHandler::OnEnterLeave(int) {
    return 1;
}
int VglHandler::OnWheel(float, float, float) {
    return 1;
}
int VglHandler::OnPreRedraw() {
    return 1;
}
int VglHandler::OnRedraw() {
    return 1;
}
int VglHandler::OnPostRedraw() {
    return 1;
}

void VglHandler::Activate() {
    // The flag changes before the hook runs, so OnActivate already sees IsActive() true.
    active = true;
    OnActivate();
}

void VglHandler::Deactivate() {
    active = false;
    OnDeactivate();
}

float VglHandler::GetLastX() const {
    return notifier ? notifier->GetLastX() : 0.0f;
}

float VglHandler::GetLastY() const {
    return notifier ? notifier->GetLastY() : 0.0f;
}
