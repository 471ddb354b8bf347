// The view commands on a view canvas drawn by Mesa: what each leaves in the camera and the interaction mode,
// whether it redraws at once or later, and where the OpenGL model-view then looks from.
#include <GL/gl.h>

#include <cmath>
#include <string>

#include "gl/glview/view_canvas_rig.h"
#include "glview/view_commands.h"
#include "model/quad.h"
#include "snapshot/snapshot_readback.h"

namespace {

class ViewCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig.canvas->IsContextCurrent());
        Quad* q = new Quad(false); // a 4 x 3 base, 2 high, as loaded: box x 0..4, y 0..3, z 0..4
        const double corners[4][2] = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
        for (int i = 0; i < 4; ++i)
            q->setVertex(i, corners[i][0], corners[i][1]);
        q->height = 2;
        vgl_set_box(rig.canvas, 0, 4, 0, 3, 0, 4);
    }
    // Where the OpenGL model-view of the last redraw looks from and along.
    void viewOfLastRedraw(double eye[3], double dir[3], double up[3]) {
        double centre[3];
        ASSERT_TRUE(cameraFromModelview(eye, centre, up));
        for (int k = 0; k < 3; ++k)
            dir[k] = centre[k] - eye[k];
    }
    void turnTheModel() { // what a mouse drag of the manipulation handler leaves in the camera
        AlgMatrix turn;
        turn.Rotate(30, 1, 0, 0);
        rig.camera->ApplyTransform(turn);
        rig.camera->ZoomIn(2, 0.3f, 0.6f);
    }
    ViewCanvasRig rig;
};

void expectVector(const double v[3], double x, double y, double z, const char* what) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    EXPECT_NEAR(v[0] / length, x, 1e-5) << what;
    EXPECT_NEAR(v[1] / length, y, 1e-5) << what;
    EXPECT_NEAR(v[2] / length, z, 1e-5) << what;
}

TEST_F(ViewCommands, PerspectiveViewFitsFromAboveInManipulationModeAndRedrawsLater) {
    vgl_set_mode(rig.canvas, VGL_MODE_NAVIGATION);
    turnTheModel();
    setPerspectiveView(rig.canvas);
    EXPECT_EQ(rig.swaps(), 0) << "a deferred redraw";
    EXPECT_FALSE(rig.camera->IsOrtho());
    EXPECT_TRUE(rig.camera->IsAutoFit());
    EXPECT_EQ(rig.camera->GetAngle(), 10.0f);
    EXPECT_EQ(rig.camera->GetFitFactor(), 1.3f);
    EXPECT_EQ(rig.camera->GetViewDir(), AlgVector(0, 0, -1));
    EXPECT_EQ(rig.camera->GetUp(), AlgVector(0, 1, 0));
    EXPECT_FALSE(rig.camera->IsZoomed());
    EXPECT_EQ(rig.currentHandler(), "ManipHandler");
    rig.runIdle();
    EXPECT_EQ(rig.swaps(), 1);
    double eye[3], dir[3], up[3];
    viewOfLastRedraw(eye, dir, up);
    expectVector(dir, 0, 0, -1, "looking down");
    expectVector(up, 0, 1, 0, "+y up");
    EXPECT_NEAR(eye[0], 2, 1e-4); // above the box's centre (2, 1.5, 2)
    EXPECT_NEAR(eye[1], 1.5, 1e-4);
    EXPECT_GT(eye[2], 4);
}

struct AxisCase {
    const char* name;
    void (*command)(VglCanvas*);
    double dir[3], up[3];
};

class AxisViews : public ViewCommands, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(AxisViews, LookAlongTheAxisInParallelAndRedrawAtOnce) {
    const AxisCase& c = GetParam();
    setPerspectiveView(rig.canvas);
    rig.runIdle();
    turnTheModel();
    c.command(rig.canvas);
    EXPECT_EQ(rig.swaps(), 2) << "redrawn at once";
    EXPECT_TRUE(rig.camera->IsOrtho());
    EXPECT_FALSE(rig.camera->IsZoomed());
    EXPECT_TRUE(rig.camera->GetTransform().IsIdentity());
    double eye[3], dir[3], up[3];
    viewOfLastRedraw(eye, dir, up);
    expectVector(dir, c.dir[0], c.dir[1], c.dir[2], "view direction");
    expectVector(up, c.up[0], c.up[1], c.up[2], "up");
    EXPECT_EQ(rig.currentHandler(), "ManipHandler");
}

INSTANTIATE_TEST_SUITE_P(Keys, AxisViews,
                         ::testing::Values(AxisCase{"x", setViewX, {-1, 0, 0}, {0, 0, 1}},
                                           AxisCase{"y", setViewY, {0, -1, 0}, {0, 0, 1}},
                                           AxisCase{"z", setViewZ, {0, 0, -1}, {0, 1, 0}},
                                           AxisCase{"o", setParallelView, {0, 0, -1}, {0, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewCommands, ParallelViewKeepsTheDirectionOfTheViewBefore) {
    setPerspectiveView(rig.canvas); // as after loading: the camera fits the box along its view direction
    setViewX(rig.canvas);
    setParallelView(rig.canvas); // 'o' after 'x': still along -x
    double eye[3], dir[3], up[3];
    viewOfLastRedraw(eye, dir, up);
    expectVector(dir, -1, 0, 0, "view direction");
    setPerspectiveView(rig.canvas); // 'p' after 'x': from above again
    rig.runIdle();
    viewOfLastRedraw(eye, dir, up);
    expectVector(dir, 0, 0, -1, "view direction");
}

TEST_F(ViewCommands, ResetKeepsTheProjectionKindAndUndoesTheMouse) {
    for (bool parallel : {false, true}) {
        setPerspectiveView(rig.canvas);
        if (parallel) setParallelView(rig.canvas);
        rig.runIdle();
        AlgMatrix before;
        glGetFloatv(GL_MODELVIEW_MATRIX, before.m);
        turnTheModel();
        resetView(rig.canvas);
        EXPECT_EQ(rig.camera->IsOrtho(), parallel);
        EXPECT_TRUE(rig.camera->GetTransform().IsIdentity());
        EXPECT_FALSE(rig.camera->IsZoomed());
        AlgMatrix after;
        glGetFloatv(GL_MODELVIEW_MATRIX, after.m);
        EXPECT_EQ(after, before) << (parallel ? "parallel" : "perspective");
    }
}

} // namespace
