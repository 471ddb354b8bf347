// The camera: defaults, fitting numbers, setters and their cache rules, model transforms, zoom stack, stereo.
//
// Reference fit used below: box (0, 2, 0, 2, 0, 2), view direction (0, 0, -1), angle 10, aspect 1, fit factor
// 1.3. R = √12 / 2 / 1.3 = 1.332347; D = R / sin 5° = 15.28698; near = D - R = 13.95463, far = D + R
// = 16.61933. far / near < 500, so k = sqrt(500 · near / far) = 20.4898 and the window's depth range is near
// / k = 0.681049 to far · k = 340.526 (ratio 500, geometric mean sqrt(near · far) = 15.22888 unchanged).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "vgl/VglCamera.h"

namespace {

const char* const kNoBox = "VGL: The box must be set in order to compute the fitting correctly.\n";

void fitReference(VglCamera& camera) {
    camera.SetBox(0, 2, 0, 2, 0, 2);
    camera.SetAngle(10);
    camera.SetAutoFit(true);
    camera.SetViewDir(0, 0, -1);
    camera.SetFitFactor(1.3f);
}

std::string captured(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

AlgMatrix projectionOf(VglCamera& camera) {
    AlgMatrix m;
    camera.GetProjection(m);
    return m;
}

AlgMatrix modelviewOf(VglCamera& camera) {
    AlgMatrix m;
    camera.GetModelview(m);
    return m;
}

// ---- Defaults and fitting
// ------------------------------------------------------------------------------------

TEST(VglCamera, FreshCameraLooksDownMinusZWithA45DegreePerspective) {
    VglCamera camera;
    EXPECT_STREQ(camera.GetClassName(), "Camera");
    const AlgMatrix p = projectionOf(camera);
    // Frustum(-tan 22.5°, tan 22.5°, ..., 1, 1000): 2n/(r-l) = 1 / tan 22.5° = 2.4142136.
    EXPECT_NEAR(p[0], 2.4142136f, 2e-6f);
    EXPECT_NEAR(p[5], 2.4142136f, 2e-6f);
    EXPECT_EQ(p[8], 0.0f);
    EXPECT_NEAR(p[10], -1001.0f / 999.0f, 1e-6f);
    EXPECT_NEAR(p[14], -2000.0f / 999.0f, 1e-6f);
    EXPECT_EQ(p[11], -1.0f);
    EXPECT_TRUE(modelviewOf(camera).IsIdentity());
    EXPECT_TRUE(camera.IsProjectionValid());
    EXPECT_FALSE(camera.IsZoomed());
}

TEST(VglCamera, FitsTheBoundingSphereAndWidensTheDepthRange) {
    VglCamera camera;
    fitReference(camera);
    const AlgMatrix p = projectionOf(camera);
    const float* window = camera.GetWindow();
    EXPECT_NEAR(camera.GetNear(), 13.95463f, 1e-4f); // the tight range stays in zNear / zFar
    EXPECT_NEAR(camera.GetFar(), 16.61933f, 1e-4f);
    EXPECT_NEAR(window[2], 0.681049f, 1e-5f);
    EXPECT_NEAR(window[5], 340.526f, 2e-3f);
    EXPECT_NEAR(window[5] / window[2], 500.0f, 1e-2f);
    EXPECT_NEAR(std::sqrt(window[2] * window[5]), 15.22888f, 1e-3f);
    const AlgVector eye = camera.GetPosition();
    EXPECT_NEAR(eye.x, 1, 1e-6f);
    EXPECT_NEAR(eye.y, 1, 1e-6f);
    EXPECT_NEAR(eye.z, 16.28698f, 1e-4f); // 1 + D
    EXPECT_NEAR(camera.GetFocalDistance(), 15.28698f, 1e-4f);
    // The picture is unchanged by the widening: the window still spans ±5 degrees.
    EXPECT_NEAR(window[4] / window[2], std::tan(5.0 * M_PI / 180.0), 1e-6f);
    EXPECT_NEAR(p[5], 1.0 / std::tan(5.0 * M_PI / 180.0), 1e-3f);
    EXPECT_NEAR(window[3], window[4], 1e-7f); // aspect 1
}

TEST(VglCamera, ParallelFitSpansTheSphereWithTheSameDepthRange) {
    VglCamera camera;
    fitReference(camera);
    camera.SetOrtho(true);
    projectionOf(camera);
    const float* window = camera.GetWindow();
    EXPECT_NEAR(window[1], -1.332347f, 1e-5f); // ±R
    EXPECT_NEAR(window[4], 1.332347f, 1e-5f);
    EXPECT_NEAR(window[0], -1.332347f, 1e-5f);
    EXPECT_NEAR(window[2], 0.681049f, 1e-5f);
    EXPECT_NEAR(window[5], 340.526f, 2e-3f);
}

TEST(VglCamera, NarrowAspectKeepsTheWidthAndStretchesTheHeight) {
    VglCamera wide, narrow;
    fitReference(wide);
    fitReference(narrow);
    narrow.SetAspect(0.5f);
    projectionOf(wide);
    projectionOf(narrow);
    EXPECT_FLOAT_EQ(narrow.GetWindow()[3], wide.GetWindow()[3]);
    EXPECT_FLOAT_EQ(narrow.GetWindow()[4], 2.0f * wide.GetWindow()[4]);
    wide.SetAspect(2.0f); // a wide view keeps the height instead
    const float height = wide.GetWindow()[4];
    projectionOf(wide);
    EXPECT_FLOAT_EQ(wide.GetWindow()[4], height);
    EXPECT_FLOAT_EQ(wide.GetWindow()[3], 2.0f * height);
}

TEST(VglCamera, NoWideningWhenTheRangeIsAlreadyDeep) {
    // A view angle of 170 degrees puts the eye almost on the sphere: near = D - R is tiny and far / near >
    // 500.
    VglCamera camera;
    camera.SetBox(-1, 1, -1, 1, -1, 1);
    camera.SetAngle(179.9f);
    camera.SetAutoFit(true);
    projectionOf(camera);
    EXPECT_GT(camera.GetFar() / camera.GetNear(), 500.0f);
    EXPECT_FLOAT_EQ(camera.GetWindow()[2], camera.GetNear());
    EXPECT_FLOAT_EQ(camera.GetWindow()[5], camera.GetFar());
}

TEST(VglCamera, FitWithoutABoxWarnsOnEveryRecomputation) {
    VglCamera camera;
    camera.SetAutoFit(true);
    EXPECT_EQ(captured([&] { projectionOf(camera); }), kNoBox);
    EXPECT_EQ(captured([&] { projectionOf(camera); }), ""); // cached: nothing recomputed
    camera.SetAngle(30);
    EXPECT_EQ(captured([&] { projectionOf(camera); }), kNoBox);
    // The stored box is the cube -1..1: the fit still sees it, centred.
    EXPECT_NEAR(camera.GetPosition().x, 0.0f, 1e-6f);
    EXPECT_GT(camera.GetPosition().z, 1.0f);
    camera.SetBox(0, 1, 0, 1, 0, 1);
    EXPECT_EQ(captured([&] { projectionOf(camera); }), "");
}

TEST(VglCamera, SwitchingTheFitOffKeepsTheWidenedRange) {
    VglCamera camera;
    fitReference(camera);
    const AlgMatrix fitted = projectionOf(camera);
    camera.SetAutoFit(false);
    EXPECT_NEAR(camera.GetNear(), 0.681049f, 1e-5f);
    EXPECT_NEAR(camera.GetFar(), 340.526f, 2e-3f);
    const AlgMatrix plain = projectionOf(camera); // same depth, same angle: the same projection
    EXPECT_NEAR(plain[10], fitted[10], 1e-6f);
    EXPECT_NEAR(plain[14], fitted[14], 1e-6f);
    EXPECT_NEAR(plain[5], fitted[5], 1e-4f);
}

TEST(VglCamera, UnfittedFocalDistanceIsTheBoxCentreAlongTheSight) {
    VglCamera camera;
    camera.SetBox(2, 4, -1, 1, -12, -8); // centre (3, 0, -10); the eye looks down -z from the origin
    EXPECT_FLOAT_EQ(camera.GetFocalDistance(), 10.0f);
}

TEST(VglCamera, BoxExtentsAlongTheViewAxesMatchTheAspect) {
    VglCamera camera;
    camera.SetBox(0, 2, 0, 4, 0, 6);
    const AlgVector square = camera.BoxExtents(); // 2 × 4 × 6; aspect 1 widens x to 4
    EXPECT_FLOAT_EQ(square.x, 4);
    EXPECT_FLOAT_EQ(square.y, 4);
    EXPECT_FLOAT_EQ(square.z, 6);
    camera.SetAspect(0.25f); // x 2 is wider than 0.25 · 4: the height grows to 2 / 0.25
    const AlgVector tall = camera.BoxExtents();
    EXPECT_FLOAT_EQ(tall.x, 2);
    EXPECT_FLOAT_EQ(tall.y, 8);
    camera.SetViewDir(-1, 0, 0); // looking along -x: screen x is world -z (6), screen y world y (4 -> 6)
    camera.SetAspect(1);
    const AlgVector side = camera.BoxExtents();
    EXPECT_FLOAT_EQ(side.x, 6);
    EXPECT_FLOAT_EQ(side.y, 6);
    EXPECT_FLOAT_EQ(side.z, 2);
}

// ---- Setters and the cache
// ----------------------------------------------------------------------------------

TEST(VglCamera, SettersInvalidateOnlyWhenSomethingChanges) {
    struct Case {
        const char* name;
        std::function<void(VglCamera&)> change;
        bool invalidates;
    };
    const Case cases[] = {
        {"same angle", [](VglCamera& c) { c.SetAngle(45); }, false},
        {"new angle", [](VglCamera& c) { c.SetAngle(30); }, true},
        {"same aspect", [](VglCamera& c) { c.SetAspect(1); }, false},
        {"new aspect", [](VglCamera& c) { c.SetAspect(2); }, true},
        {"same pan", [](VglCamera& c) { c.SetWindowPan(0, 0); }, false},
        {"new pan", [](VglCamera& c) { c.SetWindowPan(0, 0.1f); }, true},
        {"null view direction", [](VglCamera& c) { c.SetViewDir(0, 0, 0); }, false},
        {"view direction", [](VglCamera& c) { c.SetViewDir(1, 0, 0); }, true},
        {"zero fit factor", [](VglCamera& c) { c.SetFitFactor(0); }, false},
        {"same fit factor", [](VglCamera& c) { c.SetFitFactor(1); }, false},
        {"fit factor", [](VglCamera& c) { c.SetFitFactor(2); }, true},
        {"ortho always", [](VglCamera& c) { c.SetOrtho(false); }, true},
        {"up always", [](VglCamera& c) { c.SetUp(0, 1, 0); }, true},
        {"auto-fit unchanged", [](VglCamera& c) { c.SetAutoFit(false); }, false},
        {"auto-fit on", [](VglCamera& c) { c.SetAutoFit(true); }, true},
        {"stereo eye", [](VglCamera& c) { c.SetStereoEye(1); }, false},
        {"box without auto-fit", [](VglCamera& c) { c.SetBox(0, 1, 0, 1, 0, 1); }, false},
        {"reset", [](VglCamera& c) { c.Reset(); }, true},
        {"push transform", [](VglCamera& c) { c.PushTransform(); }, false},
        {"zoom pan by nothing", [](VglCamera& c) { c.ZoomPan(0, 0); }, false},
        {"zoom scale by 1", [](VglCamera& c) { c.ZoomScale(1); }, false},
        {"zoom back on a fresh stack", [](VglCamera& c) { c.ZoomBack(); }, false},
        {"zoom in", [](VglCamera& c) { c.ZoomIn(2, 0.5f, 0.5f); }, true},
    };
    for (const Case& c : cases) {
        VglCamera camera;
        camera.SetBox(-1, 1, -1, 1, -1, 1);
        projectionOf(camera);
        camera.GetEyePoint();
        c.change(camera);
        EXPECT_EQ(!camera.IsProjectionValid(), c.invalidates) << c.name;
        EXPECT_EQ(!camera.IsFrustumValid(), c.invalidates) << c.name;
    }
}

TEST(VglCamera, SetViewDirAndSetUpNormalise) {
    VglCamera camera;
    camera.SetViewDir(0, 0, -4);
    camera.SetUp(0, 0, 3);
    EXPECT_FLOAT_EQ(camera.GetViewDir().z, -1);
    EXPECT_FLOAT_EQ(camera.GetUp().z, 1);
    camera.SetViewDir(0, 0, 0);
    EXPECT_FLOAT_EQ(camera.GetViewDir().z, -1);
}

TEST(VglCamera, NewBoxUnderAutoFitResetsTransformAndZoom) {
    VglCamera camera;
    fitReference(camera);
    camera.MoveView(1, 0, 0);
    camera.ZoomIn(2, 0.5f, 0.5f);
    camera.SetBox(0, 2, 0, 2, 0, 2); // the same box: nothing happens
    EXPECT_FALSE(camera.GetTransform().IsIdentity());
    EXPECT_TRUE(camera.IsZoomed());
    camera.SetBox(0, 4, 0, 2, 0, 2);
    EXPECT_TRUE(camera.GetTransform().IsIdentity());
    EXPECT_FALSE(camera.IsZoomed());
    EXPECT_FALSE(camera.IsProjectionValid());
}

// ---- Model transforms
// ---------------------------------------------------------------------------------------

TEST(VglCamera, TransformsComposeNewestFirstAndRepeat) {
    VglCamera camera;
    AlgMatrix a, b;
    a.Translate(1, 0, 0);
    b.Rotate(90, 0, 0, 1);
    camera.ApplyTransform(a);
    camera.ApplyTransform(b);
    AlgMatrix ba = a;
    ba.PreMultiply(b);
    EXPECT_EQ(camera.GetTransform(), ba); // B·A
    EXPECT_EQ(camera.GetPreviousTransform(), a);
    EXPECT_EQ(camera.GetLastIncrement(), b);
    camera.RepeatLastTransform();
    AlgMatrix bba = ba;
    bba.PreMultiply(b);
    EXPECT_EQ(camera.GetTransform(), bba);
    // The model transform acts in eye coordinates, after the viewing transform.
    AlgMatrix expected = bba;
    expected.LookAt(AlgVector(0, 0, 0), AlgVector(0, 0, -1), AlgVector(0, 1, 0));
    EXPECT_EQ(modelviewOf(camera), expected);
}

int refuse(void* calls) {
    ++*static_cast<int*>(calls);
    return 0;
}

TEST(VglCamera, RefusedTransformLeavesEverythingAsItWas) {
    VglCamera camera;
    AlgMatrix a;
    a.Translate(1, 2, 3);
    camera.ApplyTransform(a);
    projectionOf(camera);
    int calls = 0;
    camera.SetTransformFilter(refuse, &calls);
    AlgMatrix b;
    b.Scale(2, 2, 2);
    camera.ApplyTransform(b);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(camera.GetTransform(), a);
    EXPECT_EQ(camera.GetLastIncrement(), a);
    EXPECT_TRUE(camera.IsProjectionValid());
}

TEST(VglCamera, MoveTurnPanAndFocusOperations) {
    VglCamera camera;
    camera.MoveView(1, 2, 3); // the viewer moves: the scene moves the other way
    EXPECT_EQ(camera.GetTransform().TransformPoint(AlgVector(0, 0, 0)), AlgVector(-1, -2, -3));
    camera.ResetTransform();
    camera.TurnView(90, 0, 1, 0); // turning the view right turns the scene left
    const AlgVector p = camera.GetTransform().TransformPoint(AlgVector(0, 0, -1));
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.z, 0, 1e-5f);

    VglCamera parallel; // a 10-unit wide parallel window: 0.1 of its width is 1 unit
    parallel.SetBox(-5, 5, -5, 5, -5, 5);
    parallel.SetOrtho(true);
    parallel.SetAutoFit(true);
    parallel.SetAngle(90); // sin 45°: R = √75 = 8.66, window ±R
    projectionOf(parallel);
    const float width = parallel.GetWindow()[3] - parallel.GetWindow()[0];
    parallel.Pan(0.1f, 0, 0);
    EXPECT_NEAR(parallel.GetTransform()[12], 0.1f * width, 1e-5f);

    VglCamera perspective; // on the focal plane: scaled from the near plane by focal / near
    fitReference(perspective);
    projectionOf(perspective);
    const float* w = perspective.GetWindow();
    perspective.Pan(0, 0.5f, 0);
    EXPECT_NEAR(perspective.GetTransform()[13], 0.5f * (w[4] - w[1]) * 15.28698f / w[2], 1e-3f);

    VglCamera focus;
    focus.SetBox(-1, 1, -1, 1, -11, -9); // focal distance 10
    focus.ScaleAboutFocus(2, 2, 2);
    EXPECT_EQ(focus.GetTransform().TransformPoint(AlgVector(0, 0, -10)), AlgVector(0, 0, -10));
    focus.ResetTransform();
    focus.RotateAboutFocus(90, 0, 1, 0);
    const AlgVector q = focus.GetTransform().TransformPoint(AlgVector(0, 0, -10));
    EXPECT_NEAR(q.x, 0, 1e-5f);
    EXPECT_NEAR(q.z, -10, 1e-5f);
}

TEST(VglCamera, PushAndPopNeverRemoveTheLastEntry) {
    VglCamera camera;
    camera.MoveView(1, 0, 0);
    const AlgMatrix first = camera.GetTransform();
    camera.PushTransform();
    EXPECT_EQ(camera.GetTransformDepth(), 2);
    camera.MoveView(0, 1, 0);
    EXPECT_TRUE(camera.PopTransform());
    EXPECT_EQ(camera.GetTransform(), first);
    EXPECT_TRUE(camera.GetLastIncrement().IsIdentity());
    EXPECT_FALSE(camera.PopTransform());
    EXPECT_EQ(camera.GetTransformDepth(), 1);
    EXPECT_EQ(camera.GetTransform(), first);
}

// ---- Zoom stack
// ---------------------------------------------------------------------------------------------

TEST(VglCamera, ZoomInBackForwardAndDiscard) {
    VglCamera camera;
    camera.SetAngle(90); // window ±1 at near 1: the full width is 2
    projectionOf(camera);
    camera.ZoomIn(2, 0.75f, 0.5f);
    const VglCamera::ZoomData e = camera.GetZoom();
    EXPECT_EQ(e.scale, 2);
    EXPECT_EQ(e.cx, 0.25f);
    EXPECT_EQ(e.cy, 0);
    projectionOf(camera);
    const float* w = camera.GetWindow();
    EXPECT_NEAR(w[3] - w[0], 1.0f, 1e-6f);       // half as wide
    EXPECT_NEAR((w[3] + w[0]) / 2, 0.5f, 1e-6f); // a quarter of the full width right of the centre
    EXPECT_NEAR(w[4] - w[1], 1.0f, 1e-6f);
    EXPECT_TRUE(camera.ZoomBack());
    EXPECT_FALSE(camera.ZoomBack());
    projectionOf(camera);
    EXPECT_NEAR(camera.GetWindow()[3], 1.0f, 1e-6f);
    EXPECT_FALSE(camera.IsZoomed());
    EXPECT_TRUE(camera.CanZoomForward());
    EXPECT_TRUE(camera.ZoomForward());
    EXPECT_EQ(camera.GetZoom().cx, 0.25f);
    EXPECT_FALSE(camera.ZoomForward());
    camera.ZoomBack();
    camera.ZoomIn(4, 0.5f, 0.5f); // the forward entry is gone
    EXPECT_FALSE(camera.CanZoomForward());
    EXPECT_EQ(camera.GetZoom().scale, 4);
    EXPECT_EQ(camera.GetZoom().cx, 0);
}

TEST(VglCamera, NestedZoomCentresAreInTheCurrentView) {
    VglCamera camera;
    camera.ZoomIn(2, 0.75f, 0.5f);  // centre +0.25
    camera.ZoomIn(2, 0.75f, 0.25f); // a quarter of the zoomed view: +0.125, -0.125
    EXPECT_EQ(camera.GetZoom().scale, 4);
    EXPECT_EQ(camera.GetZoom().cx, 0.375f);
    EXPECT_EQ(camera.GetZoom().cy, -0.125f);
    camera.ZoomPan(0.1f, 0.2f); // the picture follows the pointer: the centre moves against it
    EXPECT_FLOAT_EQ(camera.GetZoom().cx, 0.375f - 0.025f);
    EXPECT_FLOAT_EQ(camera.GetZoom().cy, -0.125f - 0.05f);
    camera.ZoomScale(0.5f);
    EXPECT_EQ(camera.GetZoom().scale, 2);
}

TEST(VglCamera, ZoomedFirstEntryCountsAsZoomed) {
    VglCamera camera;
    camera.ZoomPan(0.1f, 0);
    EXPECT_TRUE(camera.IsZoomed());
    EXPECT_FALSE(camera.CanZoomBack());
    camera.Reset();
    EXPECT_FALSE(camera.IsZoomed());
}

TEST(VglCamera, WindowPanShiftsByUnzoomedFractions) {
    VglCamera camera;
    camera.SetAngle(90); // ±1
    camera.ZoomIn(4, 0.5f, 0.5f);
    camera.SetWindowPan(0.5f, -0.25f);
    projectionOf(camera);
    const float* w = camera.GetWindow();
    EXPECT_NEAR((w[0] + w[3]) / 2, 1.0f, 1e-6f); // 0.5 of the full width 2
    EXPECT_NEAR((w[1] + w[4]) / 2, -0.5f, 1e-6f);
    EXPECT_NEAR(w[3] - w[0], 0.5f, 1e-6f);
}

// ---- Eye point and stereo
// ------------------------------------------------------------------------------------

TEST(VglCamera, EyePointFollowsTheViewAndIsTheOriginInParallel) {
    VglCamera camera;
    fitReference(camera);
    AlgVector eye = camera.GetEyePoint();
    EXPECT_NEAR(eye.x, 1, 1e-3f);
    EXPECT_NEAR(eye.z, 16.28698f, 2e-3f);
    EXPECT_TRUE(camera.IsFrustumValid());
    camera.MoveView(0, 0, -2); // the viewer steps forward; in world terms the eye comes 2 units nearer
    eye = camera.GetEyePoint();
    EXPECT_NEAR(eye.z, 14.28698f, 2e-3f);
    camera.SetOrtho(true);
    eye = camera.GetEyePoint();
    EXPECT_EQ(eye, AlgVector(0, 0, 0));
}

// With automatic convergence, a point at the convergence distance straight ahead has no parallax: both eyes
// project it to the same place. Points nearer come out of the screen (right eye left of the left eye).
TEST(VglCamera, StereoPairConvergesAtTheConvergenceDistance) {
    VglCamera camera;
    fitReference(camera);
    projectionOf(camera);
    ASSERT_GT(camera.GetEyeSeparation(), 0.0f);
    const float conv = camera.GetConvergenceDistance();
    EXPECT_GT(conv, camera.GetNear());
    EXPECT_LT(conv, camera.GetFar());
    auto ndcX = [&](int eye, float distance) {
        camera.SetStereoEye(eye);
        AlgMatrix clip = projectionOf(camera);
        clip.Multiply(modelviewOf(camera));
        const AlgVector target = camera.GetTarget();
        const AlgVector p = AlgVector::Add(target, AlgVector(0, 0, camera.GetFocalDistance() - distance));
        return clip.TransformPoint(p).x;
    };
    EXPECT_NEAR(ndcX(-1, conv), ndcX(1, conv), 1e-4f);
    EXPECT_GT(ndcX(-1, camera.GetNear()), ndcX(1, camera.GetNear()));
    EXPECT_LT(ndcX(-1, camera.GetFar()), ndcX(1, camera.GetFar()));
    camera.SetStereoEye(0);
}

} // namespace
