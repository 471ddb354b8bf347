// The zoom handlers on Mesa: the rubber band is XORed over the finished picture and gone from the next one,
// leaves the GL state as it found it, and a box zoom moves the transform centre to the surface seen in the
// middle of the zoomed view.
//
// Camera: the default one, eye at the origin looking down -z with a 45-degree view, aspect 1. At distance D
// the full view is 2·D·tan(22.5°) = 0.828427·D wide and high; zoomed x 2 it is half that, so the centre lies
// (0.414214·D + 0.414214·D) / 4 = 0.207107·D beyond the surface.
#include <GL/gl.h>

#include <algorithm>
#include <cstdint>

#include "gl/support/osmesa_context.h"
#include "gl/vgl/OsMesaCanvas.h"
#include "unit/vgl/VglRecorders.h"
#include "vgl/VglCamera.h"
#include "vgl/handlers/VglManipHandler.h"
#include "vgl/handlers/VglZoomManipHandler.h"

namespace {

constexpr int kSide = 64;
constexpr std::uint32_t kBackground = 0x336699; // clear colour (0.2, 0.4, 0.6)

// The scene: the background and a square filling the view at distance 4.
void drawScene(void*) {
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(0.2f, 0.4f, 0.6f); // the same colour: the picture is one colour unless the band is on it
    glBegin(GL_QUADS);
    glVertex3f(-4, -4, -4);
    glVertex3f(4, -4, -4);
    glVertex3f(4, 4, -4);
    glVertex3f(-4, 4, -4);
    glEnd();
}

class ZoomGl : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(other.Ok());
        canvas.SetRedrawFunc(drawScene, nullptr);
        hub.AddHandler(&manip);
        hub.AddHandler(&zoom);
        manip.Deactivate();
    }
    void TearDown() override { hub.RemoveAllHandlers(); }

    // Pixels that differ from the background, with their bounding box.
    int changed(int* left, int* bottom, int* right, int* top) {
        int n = 0;
        *left = *bottom = kSide;
        *right = *top = -1;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const std::uint32_t p = canvas.Pixel(x, y);
                if (p == kBackground) continue;
                EXPECT_EQ(p, kBackground ^ 0xFFFFFFu) << "pixel " << x << "," << y << " is not the XOR";
                ++n;
                *left = std::min(*left, x);
                *right = std::max(*right, x);
                *bottom = std::min(*bottom, y);
                *top = std::max(*top, y);
            }
        return n;
    }

    OsMesaContext other{8, 8};
    RecordingNotifier hub;
    VglCamera camera;
    OsMesaCanvas canvas{&camera, &hub, nullptr, kSide, kSide};
    VglManipHandler manip{&canvas};
    VglZoomManipHandler zoom{&canvas, &manip};
};

TEST_F(ZoomGl, TheBandIsXoredOverThePictureAndGoneAfterTheRelease) {
    hub.ButtonEvent(1, 1, 0.25f, 0.25f, 0, 0);
    hub.MotionEvent(0.75f, 0.75f, 0, 0);
    canvas.Redraw();
    int left, bottom, right, top;
    const int n = changed(&left, &bottom, &right, &top);
    // The outline of the box (16, 16)-(48, 48): about 4 x 32 pixels, none inside.
    EXPECT_GE(n, 4 * 31);
    EXPECT_LE(n, 4 * 33);
    EXPECT_NEAR(left, 16, 1);
    EXPECT_NEAR(bottom, 16, 1);
    EXPECT_NEAR(right, 48, 1);
    EXPECT_NEAR(top, 48, 1);
    EXPECT_EQ(canvas.Pixel(32, 32), kBackground);
    // The band's drawing leaves the state as it was.
    EXPECT_FALSE(glIsEnabled(GL_COLOR_LOGIC_OP));
    GLint mode = 0, depth = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);

    hub.ButtonEvent(1, 0, 0.75f, 0.75f, 0, 0);
    canvas.Redraw();
    EXPECT_EQ(changed(&left, &bottom, &right, &top), 0);
}

TEST_F(ZoomGl, ABoxZoomCentresOnTheSurfaceSeenInTheMiddle) {
    hub.ButtonEvent(1, 1, 0.25f, 0.25f, 0, 0);
    hub.MotionEvent(0.75f, 0.75f, 0, 0);
    hub.ButtonEvent(1, 0, 0.75f, 0.75f, 0, 0); // x 2 about the middle, then the centre
    ASSERT_TRUE(camera.IsZoomed());
    AlgVector c;
    zoom.GetCenter(&c.x, &c.y, &c.z);
    EXPECT_NEAR(c.x, 0.0f, 1e-3);
    EXPECT_NEAR(c.y, 0.0f, 1e-3);
    EXPECT_NEAR(c.z, -4.0f * 1.207107f, 1e-2);

    // The manipulation handler now turns about that point: it stays where it is.
    zoom.Deactivate();
    manip.Activate();
    hub.ButtonEvent(1, 1, 0.5f, 0.5f, 0, 0);
    hub.MotionEvent(0.8f, 0.6f, 0, 0);
    hub.ButtonEvent(1, 0, 0.8f, 0.6f, 0, 0);
    const AlgVector stays = camera.GetTransform().TransformPoint(c);
    EXPECT_NEAR(stays.x, c.x, 1e-4);
    EXPECT_NEAR(stays.y, c.y, 1e-4);
    EXPECT_NEAR(stays.z, c.z, 1e-4);

    // Back to the plain view: the centre is the scene box's again.
    manip.Deactivate();
    zoom.Activate();
    camera.SetBox(1, 3, 1, 3, -7, -5);
    hub.ButtonEvent(3, 1, 0.5f, 0.5f, 0, 0);
    hub.ButtonEvent(3, 0, 0.5f, 0.5f, 0, 0);
    EXPECT_FALSE(camera.IsZoomed());
    zoom.GetCenter(&c.x, &c.y, &c.z);
    EXPECT_EQ(c, AlgVector(2, 2, -6));
}

} // namespace
