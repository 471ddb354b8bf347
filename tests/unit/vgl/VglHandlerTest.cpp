// The handler base (defaults, activation) and the one-gesture transition handler driven through a hub.
#include <gtest/gtest.h>

#include "unit/vgl/VglRecorders.h"
#include "vgl/handlers/VglTransitionHandler.h"

namespace {

// Overrides nothing but the class name, so the other answers come from the base class.
class Plain : public VglHandler {
public:
    const char* GetClassName() override { return "Plain"; }
};

TEST(VglHandler, DefaultsPassEveryEventOn) {
    Plain h;
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.SuspendsIdle());
    EXPECT_EQ(h.GetNotifier(), nullptr);
    // A return value of 1 passes the event on to the next handler.
    EXPECT_EQ(h.OnKey(1, 1, 0, 0), 1);
    EXPECT_EQ(h.OnMouseButton(1, 1, 0, 0), 1);
    EXPECT_EQ(h.OnMouseMotion(1, 0, 0), 1);
    EXPECT_EQ(h.OnEnterLeave(1), 1);
    EXPECT_EQ(h.OnWheel(1, 0, 0), 1);
    EXPECT_EQ(h.OnPreRedraw(), 1);
    EXPECT_EQ(h.OnRedraw(), 1);
    EXPECT_EQ(h.OnPostRedraw(), 1);
    EXPECT_EQ(h.GetLastX(), 0);
}

TEST(VglHandler, ActivateAndDeactivateCallTheHooksEveryTime) {
    EventLog log;
    RecordingHandler h(&log, "H");
    // The hooks are not filtered by the current state, so an override must tolerate being called
    // twice in a row.
    h.Activate(); // already active: OnActivate runs again
    h.Deactivate();
    h.Deactivate();
    EXPECT_FALSE(h.IsActive());
    h.Activate();
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(log, (EventLog{"H:OnActivate()", "H:OnDeactivate()", "H:OnDeactivate()", "H:OnActivate()"}));
}

TEST(VglHandler, AttachingCallsOnActivateEvenWhenInactive) {
    EventLog log;
    RecordingNotifier hub;
    RecordingHandler h(&log, "H");
    h.Deactivate();
    // Drops the entry made by Deactivate(), leaving only what attaching causes.
    log.clear();
    hub.AddHandler(&h, -1);
    EXPECT_EQ(log, (EventLog{"H:OnActivate()"}));
    EXPECT_FALSE(h.IsActive());
    // The hub updates the stored pointer position of an inactive handler as well, so one that is
    // activated later does not start from a stale position.
    hub.MotionEvent(0.3f, 0.4f, 0, 0);
    EXPECT_EQ(h.GetLastX(), 0.3f);
    EXPECT_EQ(h.GetLastY(), 0.4f);
    // The handler is declared after the hub and so is destroyed first; it has to be detached while
    // it still exists.
    hub.RemoveAllHandlers();
}

// A hub with [zoom, manip, transition]: the mode switch made zoom current for one gesture.
class Transition : public ::testing::Test {
protected:
    void SetUp() override {
        hub.AddHandler(&zoom, -1);
        hub.AddHandler(&manip, -1);
        // The transition handler comes last in the list, so the temporary handler gets the release
        // before the transition switches it off.
        hub.AddHandler(&transition, -1);
        manip.Deactivate();
        // Names the handler to switch off at the release and the one to bring back. The log is
        // cleared afterwards, so the tests see nothing of the set-up.
        transition.Arm(&zoom, &manip);
        log.clear();
    }
    // The handlers are declared after the hub and are destroyed before it, so they are detached
    // here.
    void TearDown() override { hub.RemoveAllHandlers(); }

    EventLog log;
    RecordingNotifier hub;
    RecordingHandler zoom{&log, "zoom"}, manip{&log, "manip"};
    VglTransitionHandler transition;
};

TEST_F(Transition, ReleaseEndsTheGestureAfterTheTemporaryHandlerSawIt) {
    EXPECT_STREQ(transition.GetClassName(), "TransitionHandler");
    hub.ButtonEvent(1, 1, 0.2f, 0.2f, 0, 0);
    hub.MotionEvent(0.4f, 0.4f, 0, 0);
    EXPECT_TRUE(zoom.IsActive()); // a press does not end it
    hub.ButtonEvent(1, 0, 0.4f, 0.4f, 0, 0);
    // The inactive handler gets none of the gesture. The release that activates it does not reach
    // it either, because its place in the list comes before the transition handler and has already
    // been passed.
    EXPECT_EQ(log,
              (EventLog{"zoom:OnMouseButton(1,1,0.2,0.2)", "zoom:OnMouseMotion(1,0.4,0.4)",
                        "zoom:OnMouseButton(1,0,0.4,0.4)", "zoom:OnDeactivate()", "manip:OnActivate()"}));
    EXPECT_FALSE(zoom.IsActive());
    EXPECT_TRUE(manip.IsActive());
    // Both pointers are cleared, so later releases switch nothing.
    EXPECT_EQ(transition.GetTarget(), nullptr);
    EXPECT_EQ(transition.GetPrevious(), nullptr);
}

TEST_F(Transition, WithoutAPreviousHandlerNothingIsActiveAfterwards) {
    // Arming again replaces the pair from the set-up.
    transition.Arm(&zoom, nullptr);
    hub.ButtonEvent(3, 1, 0, 0, 0, 0);
    hub.ButtonEvent(3, 0, 0, 0, 0, 0);
    EXPECT_FALSE(zoom.IsActive());
    EXPECT_FALSE(manip.IsActive());
}

TEST_F(Transition, ChordReleaseEndsItOnce) {
    hub.ButtonEvent(1, 1, 0, 0, 0, 0);
    hub.ButtonEvent(3, 1, 0, 0, 0, 0);
    hub.ButtonEvent(3, 0, 0, 0, 0, 0); // reported as the release of 2
    hub.ButtonEvent(1, 0, 0, 0, 0, 0); // not reported
    // The first reported release disarms the transition, so each switch happens once although two
    // buttons were pressed.
    EXPECT_EQ(std::count(log.begin(), log.end(), "manip:OnActivate()"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "zoom:OnDeactivate()"), 1);
}

TEST_F(Transition, IdleTransitionIgnoresReleases) {
    // This click uses up the arming from the set-up. The next one goes to the restored handler
    // alone, with no activation or deactivation in the log.
    hub.ButtonEvent(1, 1, 0, 0, 0, 0);
    hub.ButtonEvent(1, 0, 0, 0, 0, 0);
    log.clear();
    hub.ButtonEvent(1, 1, 0, 0, 0, 0);
    hub.ButtonEvent(1, 0, 0, 0, 0, 0);
    EXPECT_EQ(log, (EventLog{"manip:OnMouseButton(1,1,0,0)", "manip:OnMouseButton(1,0,0,0)"}));
}

TEST_F(Transition, NeverConsumesAnEvent) {
    EXPECT_EQ(transition.OnMouseButton(1, 1, 0, 0), 1);
    // The transition is still armed here, so this release ends the gesture and is passed on all
    // the same.
    EXPECT_EQ(transition.OnMouseButton(1, 0, 0, 0), 1);
    EXPECT_EQ(transition.OnKey(1, 1, 0, 0), 1);
}

} // namespace
