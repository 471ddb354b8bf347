// The snapshot window on a real display (run under Xvfb): it needs a model, takes the size of the OpenGL
// viewport, shows exactly the picture the software renderer draws for the camera read back from the current
// OpenGL matrices, renders afresh with the camera of each repaint, and is replaced and released cleanly.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <vector>

#include "canvas2d/canvas2d.h"
#include "e2e/support/tk_spin.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "picture/model_picture.h"
#include "snapshot/snapshot_readback.h"
#include "snapshot/snapshot_window.h"
#include "toolkit/toolkit.h"

namespace {

constexpr int kGlWidth = 120, kGlHeight = 90;

TkElement* glCanvas = nullptr;

bool glShown() {
    return tkGetAttribute(glCanvas, "WID") != nullptr;
}

// The snapshot's canvas shows some of the model.
bool modelDrawn() {
    for (int i = 0; i < snapshotCdCanvas->width * snapshotCdCanvas->height; ++i)
        if (snapshotCdCanvas->pixels[i] != 0xBFBFBFu && snapshotCdCanvas->pixels[0] == 0xBFBFBFu) return true;
    return false;
}

void buildModel() {
    Quad* q = new Quad(false);
    const double corners[4][2] = {{-4, -3}, {3, -3}, {3, 2}, {-4, 2}};
    for (int i = 0; i < 4; ++i)
        q->setVertex(i, corners[i][0], corners[i][1]);
    q->height = 3;
    q->color = 0x2060C0;
    Circ* c = new Circ(true);
    c->cx = 1;
    c->cy = 1;
    c->radius = 2;
    c->height = 5;
    c->color = 0xC04020;
}

class SnapshotWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(tkOpen(nullptr, nullptr), 0) << "no display: run under xvfb-run";
    }
    void SetUp() override {
        ASSERT_EQ(tkLoadBuffer("main = dialog { TITLE = \"Snapshot probe\" vbox {\n"
                               "  gl = glcanvas { BUFFER = DOUBLE RASTERSIZE = 120x90 } } }"),
                  nullptr);
        glCanvas = tkGetHandle("gl");
        TkElement* main = tkGetHandle("main");
        tkMap(main);
        tkShowXY(main, 20, 20);
        spinUntil(glShown);
        ASSERT_TRUE(glShown());
        tkGLMakeCurrent(glCanvas);
        glViewport(0, 0, kGlWidth, kGlHeight);
        look(0);
    }
    void TearDown() override {
        closeSnapshot();
        clearModel();
        tkClose();
    }
    // A perspective view of the model from the side and above, turned by `turn` degrees about z, from
    // `away` times the usual distance.
    static void look(double turn, double away = 1) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(-0.5, 0.5, -0.375, 0.375, 2, 200);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(10 * away, -25 * away, 20 * away, 0, 0, 1, 0, 0, 1);
        glRotated(turn, 0, 0, 1);
    }
    // What the software renderer draws for the current OpenGL matrices.
    static std::vector<std::uint32_t> expectedPicture() {
        SnapshotCamera camera{};
        EXPECT_TRUE(snapshotCameraFromGL(camera));
        std::vector<std::uint32_t> pixels(kGlWidth * kGlHeight);
        EXPECT_EQ(renderModelPicture(camera, kGlWidth, kGlHeight, pixels.data(), 4), 1);
        return pixels;
    }
};

TEST_F(SnapshotWindow, WithoutAModelNothingOpens) {
    openSnapshot();
    EXPECT_EQ(snapshotDialog, nullptr);
    EXPECT_EQ(snapshotCdCanvas, nullptr);
}

TEST_F(SnapshotWindow, ShowsTheSoftwarePictureOfTheOpenGLCamera) {
    buildModel();
    const std::vector<std::uint32_t> expected = expectedPicture();
    openSnapshot();
    ASSERT_NE(snapshotDialog, nullptr);
    ASSERT_NE(snapshotCdCanvas, nullptr);
    EXPECT_STREQ(tkGetAttribute(snapshotDialog, "TITLE"), "Zbuffer Snap Shot");
    EXPECT_STREQ(tkGetAttribute(snapshotDialog, "RESIZE"), "NO");
    spinUntil(modelDrawn);
    ASSERT_EQ(snapshotCdCanvas->width, kGlWidth);
    ASSERT_EQ(snapshotCdCanvas->height, kGlHeight);
    int differing = 0, model = 0;
    for (int i = 0; i < kGlWidth * kGlHeight; ++i) {
        differing += snapshotCdCanvas->pixels[i] != expected[i];
        model += expected[i] != 0xBFBFBFu;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(model, kGlWidth * kGlHeight / 10) << "the model should fill a good part of the picture";
}

// The probe's main window stands at (20, 20) on a screen with room to its right: the snapshot opens there,
// tops level, covering none of the main canvas.
TEST_F(SnapshotWindow, OpensBesideTheWindowGiven) {
    buildModel();
    TkElement* main = tkGetHandle("main");
    openSnapshot(main);
    ASSERT_NE(snapshotDialog, nullptr);
    spinUntil([] { return tkGetAttribute(snapshotDialog, "WID") != nullptr; });
    const int canvasRight = tkGetInt(glCanvas, "X") + kGlWidth;
    EXPECT_GE(tkGetInt(snapshotDialog, "X"), canvasRight);
    EXPECT_LE(tkGetInt(snapshotDialog, "X"), canvasRight + 40) << "beside it, not somewhere to the right";
    EXPECT_EQ(tkGetInt(snapshotDialog, "Y"), tkGetInt(main, "Y"));
}

TEST_F(SnapshotWindow, EachRepaintUsesTheCameraOfThatMomentWithAFreshDepthBuffer) {
    buildModel();
    openSnapshot();
    ASSERT_NE(snapshotCdCanvas, nullptr);
    spinUntil(modelDrawn);
    ASSERT_TRUE(modelDrawn());
    look(70, 1.5); // the main view's camera moved back since the window opened: every depth is smaller
    renderSnapshot();
    const std::vector<std::uint32_t> shown(snapshotCdCanvas->pixels,
                                           snapshotCdCanvas->pixels + kGlWidth * kGlHeight);
    const std::vector<std::uint32_t> expected = expectedPicture(); // (this one draws on a fresh depth buffer)
    int differing = 0;
    for (int i = 0; i < kGlWidth * kGlHeight; ++i)
        differing += shown[i] != expected[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(SnapshotWindow, OpeningAgainReplacesTheWindowAndCloseReleasesIt) {
    buildModel();
    openSnapshot();
    TkElement* first = snapshotDialog;
    ASSERT_NE(first, nullptr);
    glViewport(0, 0, 60, 40); // the main view was made smaller
    openSnapshot();
    ASSERT_NE(snapshotDialog, nullptr);
    spinUntil([] { return snapshotCdCanvas->width == 60; });
    EXPECT_EQ(snapshotCdCanvas->width, 60);
    EXPECT_EQ(snapshotCdCanvas->height, 40);
    closeSnapshot();
    EXPECT_EQ(snapshotDialog, nullptr);
    EXPECT_EQ(snapshotCdCanvas, nullptr);
    closeSnapshot(); // nothing left to release
}

} // namespace
