// VglTransformCenterSpecifier.cpp - see VglTransformCenterSpecifier.h.
#include "vgl/handlers/VglTransformCenterSpecifier.h"

#include "vgl/handlers/VglTransformCenterUser.h"

// Hands the specifier to a user with ownership false, so the user will not delete it; a null user
// is ignored.
VglTransformCenterSpecifier::~VglTransformCenterSpecifier() = default;

void VglTransformCenterSpecifier::AttachTo(VglTransformCenterUser* user) {
    if (user) user->SetSpecifier(this, false);
}
