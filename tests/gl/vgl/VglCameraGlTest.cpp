// The camera's Load leaves in OpenGL exactly the matrices GetProjection and GetModelview return, in every
// kind of view; and a frustum constructed under a context starts from the GL matrices.
#include <GL/gl.h>

#include <functional>

#include "gl/support/osmesa_context.h"
#include "vgl/VglCamera.h"

namespace {

class VglCameraGl : public GlTest {};

AlgMatrix glMatrix(GLenum which) {
    AlgMatrix m;
    glGetFloatv(which, m.m);
    return m;
}

// The common start of the fitted cases; each of them applies its own changes after this.
void fit(VglCamera& c) {
    c.SetBox(-3, 5, 0, 2, 0, 7);
    c.SetAngle(10);
    c.SetAutoFit(true);
    c.SetViewDir(1, -2, -1);
    c.SetUp(0, 0, 1);
    c.SetFitFactor(1.3f);
}

// The comparisons are exact, without a tolerance: Load has to hand OpenGL the very floats that the
// getters return, so computing them in a different order in one place could fail here.
TEST_F(VglCameraGl, LoadLeavesExactlyTheCameraMatrices) {
    struct Case {
        const char* name;
        std::function<void(VglCamera&)> setUp;
    };
    const Case cases[] = {
        {"fresh", [](VglCamera&) {}},
        {"fitted perspective", fit},
        {"fitted parallel",
         [](VglCamera& c) {
             fit(c);
             c.SetOrtho(true);
         }},
        {"unfitted parallel", [](VglCamera& c) { c.SetOrtho(true); }},
        {"turned, moved and zoomed",
         [](VglCamera& c) {
             fit(c);
             c.RotateAboutFocus(33, 1, 1, 0);
             c.Pan(0.1f, -0.2f, 0);
             c.ZoomIn(2.5f, 0.3f, 0.7f);
             c.SetWindowPan(0.1f, 0);
         }},
        {"left eye",
         [](VglCamera& c) {
             fit(c);
             c.SetStereoEye(-1);
         }},
        {"right eye, turned",
         [](VglCamera& c) {
             fit(c);
             c.TurnView(12, 0, 1, 0);
             c.SetStereoEye(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new camera for each case keeps one case's settings out of the next.
        VglCamera camera;
        c.setUp(camera);
        glMatrixMode(GL_TEXTURE); // Load must choose the matrix modes itself
        camera.Load();
        AlgMatrix projection, modelview;
        camera.GetProjection(projection);
        camera.GetModelview(modelview);
        EXPECT_EQ(glMatrix(GL_PROJECTION_MATRIX), projection);
        EXPECT_EQ(glMatrix(GL_MODELVIEW_MATRIX), modelview);
        // 0 is not a matrix mode, so a query that wrote nothing would fail the check below.
        GLint mode = 0;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        EXPECT_EQ(mode, GL_MODELVIEW);
        // Only the two eye cases get here. A separation of zero would give both eyes the same
        // view, and the matrix comparisons above would still pass.
        if (camera.GetStereoEye() != 0) {
            EXPECT_NE(camera.GetEyeSeparation(), 0.0f);
            EXPECT_FALSE(modelview.IsIdentity());
        }
    }
}

TEST_F(VglCameraGl, FrustumStartsFromTheCurrentGlMatrices) {
    glMatrixMode(GL_PROJECTION);
    // glFrustum multiplies the current matrix, so each stack is reset to the identity first.
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, 1, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(-2, -3, -4); // the eye sits at (2, 3, 4)
    // The frustum is given no arguments, so both matrices must be in place before it is
    // constructed.
    VglFrustum frustum;
    const AlgVector apex = frustum.ApexPoint();
    // The apex is calculated from the matrices, hence a tolerance here instead of equality.
    EXPECT_NEAR(apex.x, 2, 1e-5f);
    EXPECT_NEAR(apex.y, 3, 1e-5f);
    EXPECT_NEAR(apex.z, 4, 1e-5f);
}

} // namespace
