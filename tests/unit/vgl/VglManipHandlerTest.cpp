// The manipulation handler driven through a hub: turn, move, scale, twist, the axis lock, the wheel, the
// spin after a Shift-release and the transform centre. The camera looks down -z from the origin (no fit),
// and the scene box is centred at (0, 0, -5), so the transform centre is 5 units straight ahead.
#include <gtest/gtest.h>

#include <cmath>

#include "HandlerRig.h"
#include "vgl/handlers/VglManipHandler.h"
#include "vgl/handlers/VglTransformCenter.h"

namespace {

constexpr float kTolerance = 1e-4f;

void expectNear(const AlgVector& actual, const AlgVector& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

struct ManipRig : Rig<VglManipHandler> {
    ManipRig() { camera.SetBox(-1, 1, -1, 1, -6, -4); }
    AlgVector moved(const AlgVector& eyePoint) { return camera.GetTransform().TransformPoint(eyePoint); }
};

// A specifier that stays at one point and counts the updates it is asked for.
class FixedSpecifier : public VglTransformCenterSpecifier {
public:
    int UpdateCenter() override { return ++updates; }
    void GetCenter(float* x, float* y, float* z) override {
        *x = c.x;
        *y = c.y;
        *z = c.z;
    }
    void SetCenter(float x, float y, float z) override { c = AlgVector(x, y, z); }

    AlgVector c;
    int updates = 0;
};

// A quarter of the width is 22.5 degrees about the screen vertical through the centre (0, 0, -5). The
// front of the model, (0, 0, -4), goes right: (sin 22.5, 0, -5 + cos 22.5).
TEST(VglManipHandler, QuarterWidthLeftDragTurnsByTwentyTwoAndAHalfDegrees) {
    ManipRig rig;
    rig.drag(1, 0.5f, 0.5f, 0.75f, 0.5f);
    const float a = 22.5f * 3.14159265f / 180.0f;
    expectNear(rig.moved(AlgVector(0, 0, -4)), AlgVector(std::sin(a), 0, -5 + std::cos(a)), "front");
    expectNear(rig.moved(AlgVector(0, 0, -5)), AlgVector(0, 0, -5), "the centre stays");
    EXPECT_EQ(rig.redraws, 2); // the motion and the release
}

// Up the whole height: -90 degrees about x; the front (0, 0, -4) goes up to (0, 1, -5).
TEST(VglManipHandler, VerticalDragTurnsAboutTheScreenHorizontal) {
    ManipRig rig;
    rig.drag(1, 0.5f, 0.0f, 0.5f, 1.0f);
    expectNear(rig.moved(AlgVector(0, 0, -4)), AlgVector(0, 1, -5), "front goes up");
}

// A parallel view fitted to a box whose diagonal is 10 has a window 10 units wide: a tenth of the canvas
// is one unit.
TEST(VglManipHandler, MiddleDragInATenUnitWindowMovesOneUnit) {
    ManipRig rig;
    rig.camera.SetBox(-5, 5, 0, 0, 0, 0);
    rig.camera.SetOrtho(true);
    rig.camera.SetAutoFit(true);
    rig.drag(2, 0.4f, 0.5f, 0.5f, 0.5f);
    const AlgMatrix& top = rig.camera.GetTransform();
    EXPECT_NEAR(top[12], 1.0f, kTolerance);
    EXPECT_NEAR(top[13], 0.0f, kTolerance);
    EXPECT_NEAR(top[14], 0.0f, kTolerance);
}

// Ctrl + right drag scales about the centre by the dominant component's factor; ties take dy.
TEST(VglManipHandler, CtrlRightDragScalesAboutTheCentre) {
    struct Case {
        const char* name;
        float dx, dy;
        float factor;
    };
    const Case cases[] = {
        {"down dominates", 0.1f, -0.3f, 1 / 1.3f},
        {"a tie takes dy", 0.3f, -0.3f, 1 / 1.3f},
        {"right enlarges", 0.2f, 0.05f, 1.2f},
    };
    for (const Case& c : cases) {
        ManipRig rig;
        rig.drag(3, 0.5f, 0.5f, 0.5f + c.dx, 0.5f + c.dy, 1);
        expectNear(rig.moved(AlgVector(0, 0, -4)), AlgVector(0, 0, -5 + c.factor), c.name);
        expectNear(rig.moved(AlgVector(0, 0, -5)), AlgVector(0, 0, -5), c.name);
    }
}

// A right drag from the right of the middle to above it sweeps 90 degrees counter-clockwise: the model
// turns the same way about the line of sight through the centre.
TEST(VglManipHandler, RightDragTwistsAboutTheLineOfSight) {
    ManipRig rig;
    rig.drag(3, 0.75f, 0.5f, 0.5f, 0.75f);
    expectNear(rig.moved(AlgVector(1, 0, -5)), AlgVector(0, 1, -5), "right goes up");
}

TEST(VglManipHandler, RightDragThroughTheMiddleDoesNothing) {
    ManipRig rig;
    rig.drag(3, 0.75f, 0.5f, 0.5f, 0.5f);
    EXPECT_TRUE(rig.camera.GetTransform().IsIdentity());
    EXPECT_EQ(rig.redraws, 2); // still asks for its redraws
}

// Ctrl + left drag whose first event moves (0.02, 0.01) locks to horizontal: a later, dominant vertical
// motion in the same drag turns nothing. A new drag chooses afresh.
TEST(VglManipHandler, CtrlDragLocksToItsFirstAxisForTheWholeDrag) {
    ManipRig rig;
    rig.press(1, 0.5f, 0.5f, 1);
    rig.move(0.52f, 0.51f, 1);
    EXPECT_EQ(rig.handler.GetAxisLock(), 'x');
    const AlgMatrix afterFirst = rig.camera.GetTransform();
    rig.move(0.52f, 0.71f, 1);
    EXPECT_EQ(rig.camera.GetTransform(), afterFirst);
    rig.move(0.52f, 0.91f); // without Ctrl the lock is ignored (and kept)
    EXPECT_NE(rig.camera.GetTransform(), afterFirst);
    EXPECT_EQ(rig.handler.GetAxisLock(), 'x');
    rig.release(1, 0.52f, 0.91f);
    EXPECT_EQ(rig.handler.GetAxisLock(), 0);
}

TEST(VglManipHandler, CtrlDragWithATieFirstMovesNothingAndDoesNotLock) {
    ManipRig rig;
    rig.press(1, 0.5f, 0.5f, 1);
    rig.move(0.52f, 0.52f, 1);
    EXPECT_EQ(rig.handler.GetAxisLock(), 0);
    EXPECT_TRUE(rig.camera.GetTransform().IsIdentity());
}

TEST(VglManipHandler, WheelScalesByFivePercentPerNotch) {
    ManipRig rig;
    rig.hub.WheelEvent(1, 0.5f, 0.5f, 0, 0);
    expectNear(rig.moved(AlgVector(0, 0, -4)), AlgVector(0, 0, -5 + 1.05f), "forward");
    rig.hub.WheelEvent(-1, 0.5f, 0.5f, 0, 0);
    expectNear(rig.moved(AlgVector(0, 0, -4)), AlgVector(0, 0, -4), "back cancels");
    EXPECT_EQ(rig.redraws, 2);
}

TEST(VglManipHandler, MotionWithoutAButtonOrWithoutACameraDoesNothing) {
    ManipRig rig;
    rig.move(0.1f, 0.1f);
    rig.move(0.9f, 0.9f);
    EXPECT_EQ(rig.redraws, 0);
    rig.canvas.SetCamera(nullptr);
    rig.drag(1, 0.1f, 0.1f, 0.9f, 0.9f, 0, 1);
    EXPECT_EQ(rig.redraws, 0);
    EXPECT_FALSE(rig.handler.IsSpinning());
    rig.hub.WheelEvent(1, 0.5f, 0.5f, 0, 0);
    EXPECT_EQ(rig.redraws, 1); // the wheel still asks for a redraw
}

// A Shift-release leaves the last increment repeating at every idle pass until the next press.
TEST(VglManipHandler, ShiftReleaseSpinsUntilTheNextPress) {
    ManipRig rig;
    rig.press(1, 0.5f, 0.5f);
    rig.move(0.6f, 0.5f, 0, 1); // Shift held from here on
    const AlgMatrix increment = rig.camera.GetLastIncrement();
    rig.release(1, 0.6f, 0.5f);
    ASSERT_TRUE(rig.handler.IsSpinning());
    rig.press(1, 0.6f, 0.5f, 0, 1); // straight to the hub: this press cancels nothing
    rig.release(1, 0.6f, 0.5f);     // a second Shift-release does not speed the spin up
    EXPECT_EQ(rig.hub.GetIdleCount(), 1);

    AlgMatrix expected = rig.camera.GetTransform();
    for (int pass = 0; pass < 3; ++pass) {
        rig.hub.RunIdle();
        expected.PreMultiply(increment);
    }
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(rig.camera.GetTransform()[i], expected[i], kTolerance) << i;

    rig.deliverPress(3, 0.6f, 0.5f);
    EXPECT_FALSE(rig.handler.IsSpinning());
}

TEST(VglManipHandler, SpinStopsOnAKeyOnAPlainReleaseAndOnDeactivation) {
    struct Case {
        const char* name;
        void (*stop)(ManipRig&);
    };
    const Case cases[] = {
        {"key press", [](ManipRig& r) { r.deliverKey('a'); }},
        {"release without Shift",
         [](ManipRig& r) {
             r.press(1, 0.7f, 0.5f); // straight to the hub: this press cancels nothing
             r.release(1, 0.7f, 0.5f);
         }},
        {"deactivation", [](ManipRig& r) { r.handler.Deactivate(); }},
    };
    for (const Case& c : cases) {
        ManipRig rig;
        rig.press(1, 0.5f, 0.5f);
        rig.move(0.6f, 0.5f, 0, 1);
        rig.release(1, 0.6f, 0.5f);
        ASSERT_TRUE(rig.handler.IsSpinning()) << c.name;
        c.stop(rig);
        EXPECT_FALSE(rig.handler.IsSpinning()) << c.name;
        rig.hub.RunIdle();
        EXPECT_EQ(rig.hub.GetIdleCount(), 0) << c.name;
    }
}

// After a wheel step the camera's last increment is the scaling, so a Shift-click makes the model grow.
TEST(VglManipHandler, ShiftClickAfterTheWheelKeepsGrowing) {
    ManipRig rig;
    rig.hub.WheelEvent(1, 0.5f, 0.5f, 0, 1);
    rig.press(1, 0.5f, 0.5f, 0, 1);
    rig.release(1, 0.5f, 0.5f);
    rig.hub.RunIdle();
    rig.hub.RunIdle();
    const float grown = 1.05f * 1.05f * 1.05f;
    expectNear(rig.moved(AlgVector(0, 0, -4)), AlgVector(0, 0, -5 + grown), "three steps of 1.05");
}

// The centre comes from the specifier when one is attached; a move or a Ctrl+right drag that ends without
// Shift asks it to update.
TEST(VglManipHandler, UsesTheSpecifiersCentreAndAsksForUpdatesAfterMovesAndScalings) {
    struct Case {
        const char* name;
        int button, ctrl, shift;
        int updates;
    };
    const Case cases[] = {
        {"middle drag", 2, 0, 0, 1},
        {"Ctrl + right drag", 3, 1, 0, 1},
        {"right drag (twist)", 3, 0, 0, 0},
        {"left drag (turn)", 1, 0, 0, 0},
        {"middle drag ending with Shift", 2, 0, 1, 0},
    };
    for (const Case& c : cases) {
        ManipRig rig;
        FixedSpecifier specifier;
        specifier.AttachTo(&rig.handler);
        rig.drag(c.button, 0.6f, 0.5f, 0.7f, 0.6f, c.ctrl, c.shift);
        EXPECT_EQ(specifier.updates, c.updates) << c.name;
    }

    ManipRig rig;
    FixedSpecifier specifier;
    specifier.SetCenter(2, 0, -5);
    specifier.AttachTo(&rig.handler);
    rig.drag(1, 0.5f, 0.5f, 0.75f, 0.5f); // about the vertical through (2, 0, -5)
    expectNear(rig.moved(AlgVector(2, 0, -5)), AlgVector(2, 0, -5), "the specifier's centre stays");
}

} // namespace
