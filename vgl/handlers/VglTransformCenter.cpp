// VglTransformCenter.cpp - see VglTransformCenter.h.
#include "vgl/handlers/VglTransformCenter.h"

// Links a user to its specifier and deletes that specifier, on replacement or destruction, only
// while the user owns it.
VglTransformCenterUser::~VglTransformCenterUser() {
    if (ownsSpecifier) delete specifier;
}

void VglTransformCenterUser::SetSpecifier(VglTransformCenterSpecifier* newSpecifier, bool owned) {
    // Passing the current specifier again deletes nothing and changes only the ownership flag.
    if (ownsSpecifier && specifier != newSpecifier) delete specifier;
    specifier = newSpecifier;
    ownsSpecifier = owned && newSpecifier != nullptr;
}

VglTransformCenterSpecifier::~VglTransformCenterSpecifier() = default;

void VglTransformCenterSpecifier::AttachTo(VglTransformCenterUser* user) {
    if (user) user->SetSpecifier(this, false);
}
