// VglTransformCenterSpecifier.h - knows the centre about which a VglTransformCenterUser turns and scales.
//
// UpdateCenter recomputes the centre and returns non-zero on success; GetCenter gives it in world
// coordinates; SetCenter fixes it. AttachTo makes this object the user's specifier (not owned by the user),
// deleting a specifier the user owned before.
#pragma once

class VglTransformCenterUser;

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
