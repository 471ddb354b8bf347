// The drag arithmetic the handlers share: dominant component, scale factor, axis lock and twist.
#include <gtest/gtest.h>

#include <cmath>

#include "vgl/handlers/VglDragMath.h"

namespace {

TEST(VglDragMath, DominantComponentAndScaleFactor) {
    struct Case {
        const char* name;
        float dx, dy;
        float factor;
    };
    // A positive component d gives the factor 1 + d and a negative one gives 1 / (1 - d). For
    // (0.1, -0.3) the larger magnitude is -0.3, hence 1 / 1.3. When the magnitudes tie, dy
    // decides, so (0.3, -0.3) shrinks too.
    const Case cases[] = {
        {"vertical wins", 0.1f, -0.3f, 1 / 1.3f},       {"a tie takes dy", 0.3f, -0.3f, 1 / 1.3f},
        {"horizontal wins", 0.2f, 0.1f, 1.2f},          {"a positive tie enlarges", 0.25f, 0.25f, 1.25f},
        {"no motion keeps the size", 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(VglScaleFactor(VglDominant(c.dx, c.dy)), c.factor) << c.name;
    // Equal and opposite motions cancel.
    EXPECT_FLOAT_EQ(VglScaleFactor(0.4f) * VglScaleFactor(-0.4f), 1.0f);
}

TEST(VglDragMath, AxisLockFollowsTheFirstClearMotion) {
    struct Case {
        const char* name;
        char lock;
        float dx, dy;
        float expectedDx, expectedDy;
        char expectedLock;
    };
    // A lock that is already set is kept even when the other direction is larger: with X locked,
    // (0, 0.1) becomes (0, 0). Only an unlocked drag compares the two magnitudes.
    const Case cases[] = {
        {"horizontal first", VGL_LOCK_NONE, 0.02f, 0.01f, 0.02f, 0.0f, VGL_LOCK_X},
        {"vertical first", VGL_LOCK_NONE, 0.01f, -0.02f, 0.0f, -0.02f, VGL_LOCK_Y},
        {"a tie moves nothing and chooses nothing", VGL_LOCK_NONE, 0.03f, -0.03f, 0.0f, 0.0f, VGL_LOCK_NONE},
        {"locked horizontal ignores a dominant vertical", VGL_LOCK_X, 0.0f, 0.1f, 0.0f, 0.0f, VGL_LOCK_X},
        {"locked vertical keeps only dy", VGL_LOCK_Y, 0.3f, 0.1f, 0.0f, 0.1f, VGL_LOCK_Y},
    };
    for (const Case& c : cases) {
        // The call rewrites the lock and both components in place, so it works on copies of the
        // constant case.
        char lock = c.lock;
        float dx = c.dx, dy = c.dy;
        VglAxisLock(lock, dx, dy);
        EXPECT_EQ(dx, c.expectedDx) << c.name;
        EXPECT_EQ(dy, c.expectedDy) << c.name;
        EXPECT_EQ(lock, c.expectedLock) << c.name;
    }
}

TEST(VglDragMath, TwistIsTheAngleSweptAboutTheMiddle) {
    struct Case {
        const char* name;
        float lx, ly, x, y;
        bool turns;
        float axisZ;   // the axis is along the line of sight: (0, 0, +-1) after normalising
        float degrees; // asin of the cross product's length
    };
    // Positions run from 0 to 1 with the middle at (0.5, 0.5). In the eighth turn the offsets from
    // the middle are (0.25, 0) and (0.25, 0.25). Normalised, their cross product is 0.7071 along
    // z, and its asin is 45 degrees. An offset of zero length has no direction, and offsets along
    // one radius have a zero cross product, so neither case gives a turn.
    const Case cases[] = {
        {"quarter turn counter-clockwise", 0.75f, 0.5f, 0.5f, 0.75f, true, 1.0f, 90.0f},
        {"quarter turn clockwise", 0.5f, 0.75f, 0.75f, 0.5f, true, -1.0f, 90.0f},
        {"an eighth", 0.75f, 0.5f, 0.75f, 0.75f, true, 1.0f, 45.0f},
        // Both directions normalise a hair long: |a x b| rounds to 1.0000001, whose asin is not a number.
        {"a quarter turn that rounds past 1", 0.501f, 0.503f, 0.497f, 0.501f, true, 1.0f, 90.0f},
        {"through the middle", 0.75f, 0.5f, 0.5f, 0.5f, false, 0.0f, 0.0f},
        {"from the middle", 0.5f, 0.5f, 0.6f, 0.7f, false, 0.0f, 0.0f},
        {"along a radius", 0.6f, 0.5f, 0.9f, 0.5f, false, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // These starting values are ones that no real twist yields, so they show whether a call
        // that reports no turn left both outputs untouched.
        AlgVector axis(9, 9, 9);
        float degrees = -1.0f;
        ASSERT_EQ(VglTwist(c.lx, c.ly, c.x, c.y, axis, degrees), c.turns) << c.name;
        if (!c.turns) {
            EXPECT_EQ(axis, AlgVector(9, 9, 9)) << c.name;
            EXPECT_EQ(degrees, -1.0f) << c.name;
            continue;
        }
        EXPECT_EQ(axis.x, 0.0f) << c.name;
        EXPECT_EQ(axis.y, 0.0f) << c.name;
        // The axis need not have unit length, so it is divided by its length first. Its sign
        // carries the direction of the turn, while the angle stays positive.
        EXPECT_NEAR(axis.z / axis.Length(), c.axisZ, 1e-6) << c.name;
        EXPECT_NEAR(degrees, c.degrees, 1e-3) << c.name;
    }
}

} // namespace
