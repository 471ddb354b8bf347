// The navigation handler driven through a hub with a clock the test advances by hand: the speed model
// (acceleration, top speed, braking), opposite keys, speed keys, looking around, mouse-look with its pointer
// warps and hidden cursor, and the right-button gestures about the focal point.
#include <gtest/gtest.h>

#include <cmath>

#include "HandlerRig.h"
#include "vgl/VglKeys.h"
#include "vgl/handlers/VglNavigHandler.h"

namespace {

constexpr double kStep = 0.01; // seconds between idle passes

struct NavigRig : Rig<VglNavigHandler> {
    NavigRig() : Rig<VglNavigHandler>(0.2f, 0.2f) { handler.SetTimeSource(readClock, &now); }

    static double readClock(void* t) { return *static_cast<double*>(t); }
    // Idle passes every kStep seconds for `seconds`.
    void run(double seconds) {
        const int passes = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < passes; ++i) {
            now += kStep;
            hub.RunIdle();
        }
    }
    bool stepping() const { return hub.GetIdleCount() > 0; }
    // How far the eye has gone, in eye coordinates (the scene moved the other way).
    AlgVector travelled() {
        const AlgMatrix& top = camera.GetTransform();
        return AlgVector(-top[12], -top[13], -top[14]);
    }

    double now = 1000.0;
};

// 'w' for 2 s with top speed and acceleration 0.2: full speed after 1 s, about 0.1 + 0.2 = 0.3 units
// forward (-z). Steps use the speed at their end, so 10 ms steps overshoot the exact 0.3 by 0.001.
// Released, the speed brakes at 0.2 per second² (after one more step on the old request) and is 0 about
// 1 s later, having added about 0.1 units; then the step task goes.
TEST(VglNavigHandler, HoldingWForTwoSecondsCoversThreeTenths) {
    NavigRig rig;
    rig.key('w', 1);
    ASSERT_TRUE(rig.stepping());
    rig.run(1.0);
    EXPECT_NEAR(rig.handler.GetVelocity().z, -0.2f, 1e-5);
    rig.run(1.0);
    EXPECT_NEAR(rig.travelled().z, -0.3, 0.002);
    EXPECT_NEAR(rig.travelled().x, 0.0, 1e-6);
    rig.key('w', 0);
    rig.run(0.5);
    EXPECT_NEAR(rig.handler.GetVelocity().z, -0.1f, 0.003);
    EXPECT_TRUE(rig.stepping());
    rig.run(0.6);
    EXPECT_EQ(rig.handler.GetVelocity().z, 0.0f);
    EXPECT_FALSE(rig.stepping());
    EXPECT_FALSE(rig.handler.IsMoving());
    EXPECT_NEAR(rig.travelled().z, -0.4, 0.004);
}

// Sideways and vertical axes reach half the top speed and brake at half the acceleration.
TEST(VglNavigHandler, StrafingAndClimbingSaturateAtHalfTheTopSpeed) {
    struct Case {
        const char* name;
        int key;
        int axis;     // 0 x, 1 y
        float signal; // sign of the velocity while the key is held
    };
    const Case cases[] = {
        {"a", 'a', 0, -1}, {"Left", VGL_KEY_LEFT, 0, -1},
        {"d", 'd', 0, 1},  {"Right", VGL_KEY_RIGHT, 0, 1},
        {"r", 'r', 1, 1},  {"Page Up", VGL_KEY_PAGE_UP, 1, 1},
        {"f", 'f', 1, -1}, {"Page Down", VGL_KEY_PAGE_DOWN, 1, -1},
    };
    for (const Case& c : cases) {
        NavigRig rig;
        rig.key(c.key, 1);
        rig.run(1.0);
        const auto v = [&] {
            const AlgVector w = rig.handler.GetVelocity();
            return c.axis == 0 ? w.x : w.y;
        };
        EXPECT_NEAR(v(), 0.1f * c.signal, 1e-6) << c.name;
        EXPECT_EQ(rig.handler.GetVelocity().z, 0.0f) << c.name;
        EXPECT_FALSE(rig.handler.IsWalking()) << c.name;
        rig.key(c.key, 0);
        rig.run(0.51); // one more step on the old request, then 0.5 s of braking at 0.1 per second²
        EXPECT_NEAR(v(), 0.05f * c.signal, 0.002) << c.name;
        rig.run(0.6);
        EXPECT_FALSE(rig.stepping()) << c.name;
    }
}

TEST(VglNavigHandler, OppositeKeysTogetherStopAtTheNextStepWithoutARedraw) {
    struct Case {
        const char* name;
        int first, second;
    };
    const Case cases[] = {{"w s", 'w', 's'}, {"Left Right", VGL_KEY_LEFT, VGL_KEY_RIGHT}, {"r f", 'r', 'f'}};
    for (const Case& c : cases) {
        NavigRig rig;
        rig.key(c.first, 1);
        rig.run(0.2);
        const AlgMatrix before = rig.camera.GetTransform();
        const int redraws = rig.redraws;
        rig.key(c.second, 1);
        rig.run(kStep);
        EXPECT_FALSE(rig.stepping()) << c.name;
        EXPECT_FALSE(rig.handler.IsMoving()) << c.name;
        EXPECT_EQ(rig.camera.GetTransform(), before) << c.name;
        EXPECT_EQ(rig.redraws, redraws) << c.name;
    }
}

TEST(VglNavigHandler, SpeedKeys) {
    NavigRig rig;
    for (int i = 0; i < 3; ++i)
        rig.key('+', 1);
    const float up = 0.2f * 1.2f * 1.2f * 1.2f;
    EXPECT_NEAR(rig.handler.GetMaxSpeed(), up, 1e-6);
    EXPECT_NEAR(rig.handler.GetAcceleration(), up, 1e-6);
    rig.key('-', 1);
    rig.key('i', 1);
    EXPECT_NEAR(rig.handler.GetMaxSpeed(), 0.2f * 1.2f, 1e-6);
    rig.key('+', 0); // releases change nothing
    EXPECT_NEAR(rig.handler.GetMaxSpeed(), 0.2f * 1.2f, 1e-6);
    EXPECT_FALSE(rig.stepping());
}

TEST(VglNavigHandler, AStepWithoutElapsedTimeDoesNothing) {
    NavigRig rig;
    rig.key('w', 1);
    rig.hub.RunIdle(); // the clock has not moved since the key
    EXPECT_EQ(rig.handler.GetVelocity().z, 0.0f);
    EXPECT_EQ(rig.redraws, 0);
    EXPECT_TRUE(rig.camera.GetTransform().IsIdentity());
}

// A left drag looks around: a canvas width is 90 degrees, right turns the view right (the scene left).
TEST(VglNavigHandler, LeftDragLooksAroundAboutTheEye) {
    NavigRig rig;
    rig.press(1, 0.5f, 0.5f);
    rig.move(0.6f, 0.5f);
    const float a = 9.0f * 3.14159265f / 180.0f;
    const AlgVector ahead = rig.camera.GetTransform().TransformPoint(AlgVector(0, 0, -1));
    EXPECT_NEAR(ahead.x, -std::sin(a), 1e-5);
    EXPECT_NEAR(ahead.z, -std::cos(a), 1e-5);
    const AlgVector eye = rig.camera.GetTransform().TransformPoint(AlgVector(0, 0, 0));
    EXPECT_NEAR(eye.Length(), 0.0f, 1e-6); // about the eye
    rig.move(0.6f, 0.7f);                  // up turns the view up: what was ahead goes down
    const AlgVector after = rig.camera.GetTransform().TransformPoint(AlgVector(0, 0, -1));
    EXPECT_LT(after.y, -0.2f);
}

// While walking forward a motion without a button steers; while only strafing it does nothing.
TEST(VglNavigHandler, PlainMotionSteersOnlyWhileWalking) {
    struct Case {
        const char* name;
        int key;
        bool steers;
    };
    const Case cases[] = {{"walking", 'w', true}, {"backing", 's', true}, {"strafing", 'a', false}};
    for (const Case& c : cases) {
        NavigRig rig;
        rig.move(0.5f, 0.5f);
        rig.key(c.key, 1);
        rig.run(0.1);
        const AlgMatrix before = rig.camera.GetTransform();
        rig.move(0.7f, 0.5f);
        EXPECT_EQ(rig.camera.GetTransform() != before, c.steers) << c.name;
    }
}

TEST(VglNavigHandler, RightDragTwistsAndCtrlRightScalesAboutTheFocalPoint) {
    NavigRig rig; // fitted, so that the focal point lies well ahead of the eye
    rig.camera.SetBox(-1, 1, -1, 1, -1, 1);
    rig.camera.SetAutoFit(true);
    const float focal = rig.camera.GetFocalDistance();
    ASSERT_GT(focal, 1.0f);
    rig.press(3, 0.75f, 0.5f);
    rig.move(0.5f, 0.75f); // a quarter turn counter-clockwise about the line of sight
    const AlgVector right = rig.camera.GetTransform().TransformPoint(AlgVector(1, 0, -focal));
    EXPECT_NEAR(right.x, 0.0f, 1e-4);
    EXPECT_NEAR(right.y, 1.0f, 1e-4);
    EXPECT_NEAR(right.z, -focal, 1e-4);
    rig.release(3, 0.5f, 0.75f);

    NavigRig scaled;
    scaled.camera.SetBox(-1, 1, -1, 1, -1, 1);
    scaled.camera.SetAutoFit(true);
    scaled.press(3, 0.5f, 0.5f, 1);
    scaled.move(0.5f, 0.75f, 1);
    const AlgVector nearer = scaled.camera.GetTransform().TransformPoint(AlgVector(0, 0, 1 - focal));
    EXPECT_NEAR(nearer.z, -focal + 1.25f, 1e-4);
    EXPECT_NEAR(scaled.camera.GetTransform().TransformPoint(AlgVector(0, 0, -focal)).z, -focal, 1e-4);
}

// The hub's last position is exactly (0, 0) before any pointer event: such a motion is ignored.
TEST(VglNavigHandler, MotionFromTheOriginIsIgnored) {
    NavigRig rig;
    rig.hub.ButtonEvent(1, 1, 0, 0, 0, 0);
    rig.move(0.3f, 0.3f);
    EXPECT_TRUE(rig.camera.GetTransform().IsIdentity());
    EXPECT_EQ(rig.redraws, 0);
    rig.move(0.4f, 0.3f); // from (0.3, 0.3): looks
    EXPECT_FALSE(rig.camera.GetTransform().IsIdentity());
}

// F12 turns mouse-look on: the cursor is hidden and the pointer held in the middle. The first motion after
// the handler is (re)activated is ignored, later ones look from the middle; left and right buttons walk.
TEST(VglNavigHandler, MouseLookHidesThePointerAndMeasuresFromTheMiddle) {
    NavigRig rig;
    rig.move(0.3f, 0.3f);
    rig.canvas.cursor.clear();
    rig.key(VGL_KEY_F12, 1);
    ASSERT_TRUE(rig.handler.IsMouseLook());
    ASSERT_EQ(rig.canvas.cursor.size(), 1u);
    EXPECT_FALSE(rig.canvas.cursor.back());
    ASSERT_EQ(rig.canvas.warps.size(), 1u);
    EXPECT_EQ(rig.canvas.warps.back(), std::make_pair(0.5f, 0.5f));

    rig.handler.Deactivate(); // leaving navigation shows the cursor; mouse-look stays on
    EXPECT_TRUE(rig.canvas.cursor.back());
    rig.handler.Activate();
    EXPECT_FALSE(rig.canvas.cursor.back());
    rig.move(0.2f, 0.2f); // not centred since activation: ignored, but centres the pointer
    EXPECT_TRUE(rig.camera.GetTransform().IsIdentity());
    EXPECT_EQ(rig.hub.GetLastX(), 0.5f); // the warp became the previous position
    rig.move(0.6f, 0.5f);                // 0.1 of the width from the middle: 9 degrees
    const AlgVector ahead = rig.camera.GetTransform().TransformPoint(AlgVector(0, 0, -1));
    EXPECT_NEAR(ahead.x, -std::sin(9.0f * 3.14159265f / 180.0f), 1e-5);
    EXPECT_EQ(rig.hub.GetLastX(), 0.5f);

    rig.press(1, 0.5f, 0.5f); // left walks forward while held
    rig.run(0.5);
    EXPECT_LT(rig.handler.GetVelocity().z, -0.09f);
    rig.release(1, 0.5f, 0.5f);
    rig.press(3, 0.5f, 0.5f); // right walks backward
    rig.run(1.5);
    EXPECT_GT(rig.handler.GetVelocity().z, 0.0f);
    rig.release(3, 0.5f, 0.5f);

    rig.key(VGL_KEY_F12, 1);
    EXPECT_TRUE(rig.canvas.cursor.back());
    rig.press(1, 0.5f, 0.5f); // without mouse-look a left press only looks
    rig.run(2.0);
    EXPECT_FALSE(rig.stepping());
}

TEST(VglNavigHandler, EnteringTheCanvasRecentresAPointerThatWasCentred) {
    NavigRig rig;
    rig.key(VGL_KEY_F12, 1);
    const size_t warps = rig.canvas.warps.size();
    rig.hub.EnterLeaveEvent(1);
    EXPECT_EQ(rig.canvas.warps.size(), warps + 1);
    rig.hub.EnterLeaveEvent(0); // leaving forgets the centring
    rig.hub.EnterLeaveEvent(1);
    EXPECT_EQ(rig.canvas.warps.size(), warps + 1);
}

TEST(VglNavigHandler, DeactivationStopsTheMotion) {
    NavigRig rig;
    rig.key('w', 1);
    rig.run(0.3);
    ASSERT_TRUE(rig.stepping());
    rig.handler.Deactivate();
    rig.hub.RunIdle();
    EXPECT_FALSE(rig.stepping());
    EXPECT_FALSE(rig.handler.IsMoving());
}

TEST(VglNavigHandler, WithoutACameraKeysStartNothing) {
    NavigRig rig;
    rig.canvas.SetCamera(nullptr);
    rig.key('w', 1);
    rig.key(VGL_KEY_F12, 1);
    EXPECT_FALSE(rig.stepping());
    EXPECT_FALSE(rig.handler.IsMouseLook());
}

} // namespace
