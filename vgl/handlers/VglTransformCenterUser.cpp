// VglTransformCenterUser.cpp - see VglTransformCenterUser.h.
#include "vgl/handlers/VglTransformCenterUser.h"

#include "vgl/handlers/VglTransformCenterSpecifier.h"

// Keeps one specifier with an ownership flag, deleting it on replacement or destruction while that
// flag is set.
VglTransformCenterUser::~VglTransformCenterUser() {
    if (ownsSpecifier) delete specifier;
}

void VglTransformCenterUser::SetSpecifier(VglTransformCenterSpecifier* newSpecifier, bool owned) {
    // Passing the same pointer again deletes nothing and just changes the ownership flag.
    if (ownsSpecifier && specifier != newSpecifier) delete specifier;
    specifier = newSpecifier;
    ownsSpecifier = owned && newSpecifier != nullptr;
}
