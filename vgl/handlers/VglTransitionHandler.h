// VglTransitionHandler.h - makes an interaction mode last for exactly one mouse gesture.
//
// The mode switch deactivates the current handler (`previous`), arms the transition with the handler it is
// about to activate (`target`) and activates that one. On the next release of any mouse button the transition
// deactivates `target` and re-activates `previous`. It stands last in the handler list and is always active,
// so the temporary handler sees the release (and finishes its gesture) before it is switched off; it never
// consumes an event. States: idle (target null) -> armed (Arm) -> idle at the next release.
#pragma once

#include "vgl/handlers/VglHandler.h"

class VglTransitionHandler : public VglHandler {
public:
    VglTransitionHandler() = default;

    const char* GetClassName() override { return "TransitionHandler"; }
    int OnMouseButton(int button, int pressed, float x, float y) override;

    void Arm(VglHandler* target, VglHandler* previous); // either may be null; overwrites an earlier arming
    VglHandler* GetTarget() const { return target; }
    VglHandler* GetPrevious() const { return previous; }

private:
    VglHandler* target = nullptr;   // not owned
    VglHandler* previous = nullptr; // not owned
};
