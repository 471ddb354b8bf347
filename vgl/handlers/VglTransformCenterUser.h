// VglTransformCenterUser.h - the side of a handler that turns and scales about a centre it is told.
//
// The user asks its specifier (VglTransformCenterSpecifier) where the centre is. In the default set-up the
// manipulation handler is the user and the zoom-with-centre handler the specifier, so the centre follows the
// user's zooming. The user deletes the specifier only when it owns it; a specifier attached with AttachTo
// is never owned.
#pragma once

class VglTransformCenterSpecifier;

class VglTransformCenterUser {
public:
    VglTransformCenterUser() = default;
    virtual ~VglTransformCenterUser(); // deletes the specifier when owned

    VglTransformCenterSpecifier* GetSpecifier() const { return specifier; }
    bool OwnsSpecifier() const { return ownsSpecifier; }
    // Replaces the specifier (deleting the old one when it was owned and is not the new one).
    void SetSpecifier(VglTransformCenterSpecifier* newSpecifier, bool owned);

    VglTransformCenterUser(const VglTransformCenterUser&) = delete;
    VglTransformCenterUser& operator=(const VglTransformCenterUser&) = delete;

private:
    VglTransformCenterSpecifier* specifier = nullptr;
    bool ownsSpecifier = false;
};
