// Rotation increments: the vertical axis with and without an up vector, the order of the two rotations,
// the centre of a model rotation, and that angles never carry over from one event to the next.
#include <gtest/gtest.h>

#include "vgl/VglCamera.h"
#include "vgl/handlers/VglModelRotation.h"
#include "vgl/handlers/VglViewRotation.h"

namespace {

void expectNear(const AlgVector& actual, const AlgVector& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

// Where the camera's model transform puts an eye-space point.
AlgVector moved(VglCamera& camera, const AlgVector& p) {
    return camera.GetTransform().TransformPoint(p);
}

AlgMatrix turnedAboutX(float degrees) {
    AlgMatrix m;
    m.Rotate(degrees, 1, 0, 0);
    return m;
}

TEST(VglRotation, AxisIsTheScreenVerticalWithoutAnUpVector) {
    VglCamera camera;
    camera.ApplyTransform(turnedAboutX(90)); // whatever the camera does
    VglViewRotation rotation;
    rotation.Reset(&camera);
    EXPECT_EQ(rotation.GetAxis(), AlgVector(0, 1, 0));
}

TEST(VglRotation, AxisIsTheWorldUpAsTheEyeSeesItAndTurnsWithTheModel) {
    VglCamera camera; // identity view: world and eye coincide
    VglViewRotation rotation;
    rotation.SetUpVector(0, 0, 2);
    ASSERT_NE(rotation.GetUpVector(), nullptr);
    EXPECT_EQ(*rotation.GetUpVector(), AlgVector(0, 0, 1)); // normalised copy
    rotation.Reset(&camera);
    expectNear(rotation.GetAxis(), AlgVector(0, 0, 1), "untouched model");
    camera.ApplyTransform(turnedAboutX(90)); // +z of the world now points to -y of the eye
    rotation.Reset(&camera);
    expectNear(rotation.GetAxis(), AlgVector(0, -1, 0), "model turned about x");
    rotation.ClearUpVector();
    rotation.Reset(&camera);
    EXPECT_EQ(rotation.GetAxis(), AlgVector(0, 1, 0));
}

TEST(VglRotation, DegenerateUpOrViewFallsBackToTheScreenVertical) {
    VglViewRotation rotation;
    VglCamera camera;
    rotation.SetUpVector(0, 0, 0); // no direction at all
    rotation.Reset(&camera);
    EXPECT_EQ(rotation.GetAxis(), AlgVector(0, 1, 0));
    rotation.SetUpVector(0, 0, 1);
    AlgMatrix flat;
    flat.Scale(1, 1, 0); // a model-view that cannot be inverted
    camera.ApplyTransform(flat);
    rotation.Reset(&camera);
    EXPECT_EQ(rotation.GetAxis(), AlgVector(0, 1, 0));
}

// Rx(90)·Ry(90) applied to (1, 0, 0): Ry first gives (0, 0, -1), then Rx gives (0, 1, 0). The other order
// would give (0, 0, -1).
TEST(VglRotation, XRotationComesFirstInTheMatrix) {
    VglCamera camera;
    VglViewRotation rotation;
    rotation.Reset(&camera);
    rotation.AddAngleX(90);
    rotation.AddAngleY(90);
    rotation.Apply(&camera);
    expectNear(moved(camera, AlgVector(1, 0, 0)), AlgVector(0, 1, 0), "Rx·Ry");
    EXPECT_EQ(camera.GetLastIncrement(), rotation.GetMatrix());
}

TEST(VglRotation, OnlyTheAnglesSetAreApplied) {
    VglCamera camera;
    VglViewRotation rotation;
    rotation.Reset(&camera);
    rotation.Apply(&camera);
    EXPECT_TRUE(camera.GetTransform().IsIdentity());
    rotation.Reset(&camera);
    rotation.AddAngleY(90); // about y only: (1, 0, 0) -> (0, 0, -1)
    rotation.Apply(&camera);
    expectNear(moved(camera, AlgVector(1, 0, 0)), AlgVector(0, 0, -1), "Ry only");
}

TEST(VglRotation, ResetStartsEveryEventAfresh) {
    VglCamera camera;
    VglViewRotation rotation;
    for (int event = 0; event < 3; ++event) {
        rotation.Reset(&camera);
        rotation.AddAngleX(30);
        rotation.AddAngleX(15); // angles add within one event
        rotation.Apply(&camera);
        AlgMatrix expected;
        expected.Rotate(45, 1, 0, 0);
        EXPECT_EQ(rotation.GetMatrix(), expected) << "event " << event; // never 90, 135...
    }
    // three 45-degree increments composed by the camera: (0, 1, 0) turned by 135 degrees about x
    expectNear(moved(camera, AlgVector(0, 1, 0)), AlgVector(0, -0.70710677f, 0.70710677f), "composed");
}

// A camera whose focal distance is 10: the box centre lies 10 units ahead of the eye.
void setFocus10(VglCamera& camera) {
    camera.SetBox(-1, 1, -1, 1, -11, -9);
    ASSERT_FLOAT_EQ(camera.GetFocalDistance(), 10.0f);
}

TEST(VglModelRotation, ResetTurnsAboutTheFocalPoint) {
    VglCamera camera;
    setFocus10(camera);
    VglModelRotation rotation;
    rotation.Reset(&camera);
    EXPECT_EQ(rotation.GetCamera(), &camera);
    EXPECT_EQ(rotation.GetCenterEye(), AlgVector(0, 0, -10));
    rotation.AddAngleX(90);
    rotation.Apply(&camera);
    expectNear(moved(camera, AlgVector(0, 0, -10)), AlgVector(0, 0, -10), "the centre stays");
    expectNear(moved(camera, AlgVector(0, 1, -10)), AlgVector(0, 0, -9), "one above it turns toward the eye");
}

TEST(VglModelRotation, ResetAboutUsesAWorldPointSeenByTheEyeEvenBehindIt) {
    struct Case {
        const char* name;
        AlgVector world;
    };
    const Case cases[] = {{"ahead", {2, 0, -4}}, {"behind the eye", {0, 0, 5}}};
    for (const Case& c : cases) {
        VglCamera camera;
        camera.ApplyTransform([] {
            AlgMatrix shift;
            shift.Translate(1, 0, 0);
            return shift;
        }());
        VglModelRotation rotation;
        rotation.ResetAbout(&camera, c.world);
        EXPECT_EQ(rotation.GetCenterWorld(), c.world) << c.name;
        const AlgVector eye(c.world.x + 1, c.world.y, c.world.z); // the model-view shifts by +1 in x
        expectNear(rotation.GetCenterEye(), eye, c.name);
        rotation.AddAngleY(90);
        rotation.Apply(&camera);
        // the centre, as the eye sees it after the increment, has not moved
        expectNear(camera.GetTransform().TransformPoint(c.world), eye, c.name);
    }
}

} // namespace
