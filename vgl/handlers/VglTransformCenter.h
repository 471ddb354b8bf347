// VglTransformCenter.h - the transform-centre link: a handler that turns and scales about a centre it is
// told (VglTransformCenterUser) and the object that knows where that centre is (VglTransformCenterSpecifier).
//
// In the default set-up the manipulation handler is the user and the zoom-with-centre handler the specifier,
// so the centre follows the user's zooming. The user deletes the specifier only when it owns it; a specifier
// attached with AttachTo is never owned.
//
// UpdateCenter recomputes the centre and returns non-zero on success; GetCenter gives it in world
// coordinates; SetCenter fixes it. AttachTo makes the specifier the user's (not owned by the user), deleting
// a specifier the user owned before.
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

class VglTransformCenterSpecifier {
public:
    VglTransformCenterSpecifier() = default;

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    virtual ~VglTransformCenterSpecifier();
    virtual int UpdateCenter() = 0;
    virtual void GetCenter(float* x, float* y, float* z) = 0; // world coordinates
    virtual void SetCenter(float x, float y, float z) = 0;
    virtual void AttachTo(VglTransformCenterUser* user);

    VglTransformCenterSpecifier(const VglTransformCenterSpecifier&) = delete;
    VglTransformCenterSpecifier& operator=(const VglTransformCenterSpecifier&) = delete;
};
