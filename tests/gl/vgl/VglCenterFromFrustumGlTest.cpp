// The centre of a zoomed view, found on Mesa: the three-stage pick (5 %, 30 %, whole view), the centre a
// quarter of the view rectangle beyond the nearest surface, an empty middle, an empty view, the canvas's
// redraw callback as the default scene, and an overflowing buffer.
//
// Camera: the default one, eye at the origin looking down -z with a 45-degree view and aspect 1 on a
// 100 x 100 canvas. At distance D the view rectangle is 2·D·tan(22.5°) = 0.828427·D wide and as high, so the
// centre lies (0.828427·D + 0.828427·D) / 4 = 0.414214·D beyond the surface: at z = -D·1.414214.
#include <GL/gl.h>

#include <functional>

#include "gl/support/osmesa_context.h"
#include "gl/vgl/OsMesaCanvas.h"
#include "vgl/VglCamera.h"
#include "vgl/handlers/VglCenterFromFrustum.h"

namespace {

constexpr float kBeyond = 1.4142135f; // 1 + 2·tan(22.5°) / 2

// A square facing the eye at depth `distance`, spanning [x0, x1] x [y0, y1].
void square(float x0, float x1, float y0, float y1, float distance) {
    glBegin(GL_QUADS);
    glVertex3f(x0, y0, -distance);
    glVertex3f(x1, y0, -distance);
    glVertex3f(x1, y1, -distance);
    glVertex3f(x0, y1, -distance);
    glEnd();
}

struct Scene {
    std::function<void()> draw;
    int renders = 0;
    static void Run(void* data) {
        auto* scene = static_cast<Scene*>(data);
        ++scene->renders;
        if (scene->draw) scene->draw();
    }
};

class CenterFromFrustum : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(other.Ok()); }

    // Runs ComputeCenter on the scene; x, y, z start at 99 so that "untouched" shows.
    bool compute(Scene& scene) {
        finder.SetRenderFunc(Scene::Run, &scene);
        x = y = z = 99.0f;
        return finder.ComputeCenter(&x, &y, &z);
    }

    OsMesaContext other{8, 8};
    VglCamera camera;
    OsMesaCanvas canvas{&camera, nullptr, nullptr, 100, 100};
    VglCenterFromFrustum finder{&canvas, 512};
    float x = 0, y = 0, z = 0;
};

TEST_F(CenterFromFrustum, SurfaceInTheMiddleIsFoundByTheFirstPick) {
    struct Case {
        const char* name;
        float distance;
    };
    const Case cases[] = {{"near", 2.0f}, {"middle", 5.0f}, {"far", 40.0f}};
    for (const Case& c : cases) {
        Scene scene{[&] { square(-0.1f, 0.1f, -0.1f, 0.1f, c.distance); }};
        ASSERT_TRUE(compute(scene)) << c.name;
        EXPECT_EQ(scene.renders, 1) << c.name;
        EXPECT_NEAR(x, 0.0f, 1e-4) << c.name;
        EXPECT_NEAR(y, 0.0f, 1e-4) << c.name;
        EXPECT_NEAR(z, -c.distance * kBeyond, 1e-3 * c.distance) << c.name;
    }
}

TEST_F(CenterFromFrustum, TheNearestSurfaceWins) {
    Scene scene{[] {
        square(-1, 1, -1, 1, 8);
        square(-1, 1, -1, 1, 3);
        square(-1, 1, -1, 1, 5);
    }};
    ASSERT_TRUE(compute(scene));
    EXPECT_NEAR(z, -3.0f * kBeyond, 3e-3);
}

// Geometry only outside the middle 30 % (at depth 8 the view is 6.63 wide, the 30 % region 0.99 either
// side of the axis): the whole-view selection finds it, and the depth is the nearest surface anywhere.
TEST_F(CenterFromFrustum, AnEmptyMiddleFallsBackToTheWholeView) {
    Scene scene{[] {
        square(2.0f, 3.0f, -0.2f, 0.2f, 8);
        square(-3.0f, -2.0f, 2.0f, 2.5f, 9);
    }};
    ASSERT_TRUE(compute(scene));
    EXPECT_EQ(scene.renders, 3);
    EXPECT_NEAR(x, 0.0f, 1e-4); // on the view axis, not on the geometry
    EXPECT_NEAR(z, -8.0f * kBeyond, 8e-3);
}

// Inside 30 % but outside 5 % (0.2 either side at depth 8): the second pick finds it.
TEST_F(CenterFromFrustum, AMiddleRingIsFoundByTheSecondPick) {
    Scene scene{[] { square(0.5f, 0.8f, -0.1f, 0.1f, 8); }};
    ASSERT_TRUE(compute(scene));
    EXPECT_EQ(scene.renders, 2);
    EXPECT_NEAR(z, -8.0f * kBeyond, 8e-3);
}

TEST_F(CenterFromFrustum, AnEmptyViewFindsNothingAndLeavesTheOutputsAlone) {
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {{"nothing drawn", nullptr},
                          {"only behind the eye", [] { square(-1, 1, -1, 1, -5); }},
                          {"only beyond the far plane", [] { square(-1, 1, -1, 1, 2000); }}};
    for (const Case& c : cases) {
        Scene scene{c.draw};
        EXPECT_FALSE(compute(scene)) << c.name;
        EXPECT_EQ(scene.renders, 3) << c.name;
        EXPECT_EQ(x, 99.0f) << c.name;
        EXPECT_EQ(y, 99.0f) << c.name;
        EXPECT_EQ(z, 99.0f) << c.name;
    }
}

// With a model transform the picked depth is the eye's, and the centre comes back in world coordinates.
TEST_F(CenterFromFrustum, TheCentreIsInWorldCoordinates) {
    AlgMatrix shift;
    shift.Translate(0, 0, -5); // the world moves 5 away from the eye
    camera.ApplyTransform(shift);
    Scene scene{[] { square(-1, 1, -1, 1, 0); }}; // at world z = 0, eye distance 5
    ASSERT_TRUE(compute(scene));
    EXPECT_NEAR(x, 0.0f, 1e-4);
    EXPECT_NEAR(z, -5.0f * kBeyond + 5.0f, 5e-3); // back in world coordinates
}

int redrawCalls = 0;
void redrawScene(void*) {
    ++redrawCalls;
    square(-1, 1, -1, 1, 4);
}

TEST_F(CenterFromFrustum, WithoutARenderFunctionTheCanvasSceneIsDrawnUnderOneName) {
    canvas.SetRedrawFunc(redrawScene, nullptr);
    redrawCalls = 0;
    x = y = z = 99.0f;
    ASSERT_TRUE(finder.ComputeCenter(&x, &y, &z));
    EXPECT_EQ(redrawCalls, 1);
    EXPECT_NEAR(z, -4.0f * kBeyond, 4e-3);
    ASSERT_NE(finder.GetFound(), nullptr);
    EXPECT_EQ(finder.GetFound()->nameCount, 1);
    EXPECT_EQ(finder.GetFound()->names[0], 0u);

    canvas.SetRedrawFunc(nullptr, nullptr); // neither function: nothing to draw, nothing found
    EXPECT_FALSE(finder.ComputeCenter(&x, &y, &z));
}

// A pick whose buffer overflows must not report the previous pick's hit.
TEST_F(CenterFromFrustum, AnOverflowingBufferFindsNothing) {
    Scene scene{[] { square(-1, 1, -1, 1, 5); }};
    ASSERT_TRUE(compute(scene));
    finder.GetSelection().SetBufferSize(2); // smaller than one record
    EXPECT_FALSE(compute(scene));
    EXPECT_EQ(z, 99.0f);
}

TEST_F(CenterFromFrustum, PickAroundSizesTheRegionFromTheViewport) {
    canvas.Resize(200, 100);
    Scene scene{[] { square(-1, 1, -1, 1, 5); }};
    finder.SetRenderFunc(Scene::Run, &scene);
    EXPECT_TRUE(finder.PickAround(0.05));
    EXPECT_DOUBLE_EQ(finder.GetSelection().GetPickWidth(), 10.0);
    EXPECT_DOUBLE_EQ(finder.GetSelection().GetPickHeight(), 5.0);
    EXPECT_TRUE(finder.PickAll());
}

} // namespace
