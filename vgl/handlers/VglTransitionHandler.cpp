// VglTransitionHandler.cpp - one-gesture mode transitions (see VglTransitionHandler.h).
#include "vgl/handlers/VglTransitionHandler.h"

void VglTransitionHandler::Arm(VglHandler* newTarget, VglHandler* newPrevious) {
    target = newTarget;
    previous = newPrevious;
}

int VglTransitionHandler::OnMouseButton(int, int pressed, float, float) {
    if (pressed) return 1; // only the release ends the gesture
    VglHandler* ending = target;
    VglHandler* returning = previous;
    target = nullptr;
    previous = nullptr;
    if (ending) ending->Deactivate();
    if (returning) returning->Activate();
    return 1;
}
