// The snapshot's camera read back from OpenGL (Mesa, off-screen): the matrices OpenGL builds (and keeps in
// single precision) give back the values that built them, and the snapshot's own pipeline, set up from the read-back camera, puts every
// point where OpenGL's matrices put it - for perspective and parallel views, turned, moved and scaled.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <random>
#include <string>

#include "gl/support/osmesa_context.h"
#include "snapshot/snapshot_readback.h"
#include "zbuffer/projection.h"
#include "zbuffer/shading.h"

namespace {

class SnapshotReadback : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
};

TEST_F(SnapshotReadback, FrustumMatrixGivesBackItsValues) {
    glMatrixMode(GL_PROJECTION);
    glFrustum(-1, 1, -0.75, 0.75, 2, 50);
    double top, farDist, nearDist, left, right, bottom;
    EXPECT_EQ(frustumFromProjection(top, farDist, nearDist, left, right, bottom), 1);
    EXPECT_NEAR(left, -1, 1e-6);
    EXPECT_NEAR(right, 1, 1e-6);
    EXPECT_NEAR(bottom, -0.75, 1e-6);
    EXPECT_NEAR(top, 0.75, 1e-6);
    EXPECT_NEAR(nearDist, 2, 1e-6);
    EXPECT_NEAR(farDist, 50, 1e-4);
}

TEST_F(SnapshotReadback, OrthoMatrixGivesBackItsValues) {
    glMatrixMode(GL_PROJECTION);
    glOrtho(-2, 3, -1, 1, 0.5, 20);
    double top, farDist, nearDist, left, right, bottom;
    EXPECT_EQ(frustumFromProjection(top, farDist, nearDist, left, right, bottom), 0);
    EXPECT_NEAR(left, -2, 1e-6);
    EXPECT_NEAR(right, 3, 1e-6);
    EXPECT_NEAR(bottom, -1, 1e-6);
    EXPECT_NEAR(top, 1, 1e-6);
    EXPECT_NEAR(nearDist, 0.5, 1e-6);
    EXPECT_NEAR(farDist, 20, 1e-4);
}

TEST_F(SnapshotReadback, LookAtGivesBackEyeCentreAndUp) {
    gluLookAt(0, 0, 10, 0, 0, 0, 0, 1, 0);
    double eye[3], centre[3], up[3];
    ASSERT_TRUE(cameraFromModelview(eye, centre, up));
    const double expected[3][3] = {{0, 0, 10}, {0, 0, 9}, {0, 1, 0}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(eye[k], expected[0][k], 1e-6);
        EXPECT_NEAR(centre[k], expected[1][k], 1e-6);
        EXPECT_NEAR(up[k], expected[2][k], 1e-6);
    }
}

TEST_F(SnapshotReadback, SingularModelviewGivesNoCamera) {
    glScaled(0, 0, 0);
    SnapshotCamera camera{};
    EXPECT_FALSE(snapshotCameraFromGL(camera));
}

// A main-view camera: projection, look-at, then model transforms in eye coordinates as the handlers apply
// them (a turn and a uniform scale about the focus point, a move).
struct ViewCase {
    const char* name;
    bool perspective;
    double turnDegrees; // about the axis (1, 2, 0.5), about the focus
    double scale;       // about the focus
    double moveX, moveY;
};

class PipelineAgreesWithOpenGL : public SnapshotReadback, public ::testing::WithParamInterface<ViewCase> {};

// NDC of a world point through the current OpenGL matrices.
void openglNdc(const double p[3], double ndc[3]) {
    double mv[16], pr[16], eye[4], clip[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    for (int r = 0; r < 4; ++r)
        eye[r] = mv[r] * p[0] + mv[4 + r] * p[1] + mv[8 + r] * p[2] + mv[12 + r];
    for (int r = 0; r < 4; ++r)
        clip[r] = pr[r] * eye[0] + pr[4 + r] * eye[1] + pr[8 + r] * eye[2] + pr[12 + r] * eye[3];
    for (int k = 0; k < 3; ++k)
        ndc[k] = clip[k] / clip[3];
}

TEST_P(PipelineAgreesWithOpenGL, EveryPointLandsWhereOpenGLPutsIt) {
    const ViewCase& c = GetParam();
    const double focus = 40; // distance from the eye to the box centre (0, 0, 5)
    glMatrixMode(GL_PROJECTION);
    if (c.perspective)
        glFrustum(-1.2, 1.2, -0.9, 0.9, 4, 120);
    else
        glOrtho(-15, 15, -11, 11, 4, 120);
    glMatrixMode(GL_MODELVIEW);
    glTranslated(c.moveX, c.moveY, 0);
    glTranslated(0, 0, -focus);
    glRotated(c.turnDegrees, 1, 2, 0.5);
    glScaled(c.scale, c.scale, c.scale);
    glTranslated(0, 0, focus);
    gluLookAt(30, -20, 25, 0, 0, 5, 0, 0, 1);

    SnapshotCamera camera{};
    ASSERT_TRUE(snapshotCameraFromGL(camera));
    EXPECT_EQ(camera.perspective, c.perspective);
    loadSnapshotCamera(camera);

    std::mt19937 rng(11);
    std::uniform_real_distribution<double> coord(-10, 10), height(0, 10);
    int compared = 0;
    for (int i = 0; i < 200; ++i) {
        double p[3] = {coord(rng), coord(rng), height(rng)}, gl[3];
        openglNdc(p, gl);
        if (std::fabs(gl[0]) > 1 || std::fabs(gl[1]) > 1 || std::fabs(gl[2]) > 1)
            continue; // outside the view
        double x = p[0], y = p[1], z = p[2];
        prjTransformPoint(x, y, z);
        EXPECT_NEAR(x, gl[0], 1e-6) << "point " << i;
        EXPECT_NEAR(y, gl[1], 1e-6) << "point " << i;
        EXPECT_NEAR(z, gl[2], 1e-6) << "point " << i;
        ++compared;
    }
    EXPECT_GT(compared, 20) << "too few points inside the view to compare";
    // The light is the unit viewing direction.
    const double dx = camera.centre[0] - camera.eye[0], dy = camera.centre[1] - camera.eye[1],
                 dz = camera.centre[2] - camera.eye[2], length = std::sqrt(dx * dx + dy * dy + dz * dz);
    EXPECT_NEAR(zbLight[0], dx / length, 1e-12);
    EXPECT_NEAR(zbLight[2], dz / length, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Views, PipelineAgreesWithOpenGL,
                         ::testing::Values(ViewCase{"perspective", true, 0, 1, 0, 0},
                                           ViewCase{"parallel", false, 0, 1, 0, 0},
                                           ViewCase{"perspectiveTurnedAndMoved", true, 35, 1, 2, -1},
                                           ViewCase{"parallelTurnedAndMoved", false, -60, 1, -3, 2},
                                           ViewCase{"perspectiveEnlarged", true, 20, 1.8, 0, 0},
                                           ViewCase{"perspectiveShrunk", true, 0, 0.4, 1, 1},
                                           ViewCase{"parallelEnlarged", false, 10, 2.5, 0, 0},
                                           ViewCase{"parallelShrunk", false, -25, 0.3, -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
