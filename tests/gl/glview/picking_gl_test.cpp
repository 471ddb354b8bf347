// Picking on Mesa (off-screen): the ground point under a window position, the rays that miss the plane,
// list order among overlapping bases, and the height ratio of the selection.
#include <GL/gl.h>
#include <GL/glu.h>

#include <string>

#include "gl/support/osmesa_context.h"
#include "glview/picking.h"
#include "glview/scene_gl.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"

namespace {

constexpr int kWidth = 200, kHeight = 100;

class Picking : public ::testing::Test {
protected:
    Picking() : gl(kWidth, kHeight) {}
    void SetUp() override {
        ASSERT_TRUE(gl.Ok());
        glViewport(0, 0, kWidth, kHeight);
        modelSize = 50;
    }
    void TearDown() override {
        clearModel();
        selectedPrm = nullptr;
        modelListValid = 0;
    }
    // A perspective camera at `eye` looking at `centre`, with far plane `farDist`.
    void look(double ex, double ey, double ez, double cx, double cy, double cz, double ux, double uy,
              double uz, double farDist = 1000) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(30, double(kWidth) / kHeight, 1, farDist);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        gluLookAt(ex, ey, ez, cx, cy, cz, ux, uy, uz);
    }
    OsMesaContext gl;
};

TEST_F(Picking, GroundPointProjectsBackToTheWindowPosition) {
    look(10, -30, 40, 2, 3, 0, 0, 0, 1);
    double mv[16], pr[16];
    GLint vp[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    glGetIntegerv(GL_VIEWPORT, vp);
    const int positions[][2] = {{100, 50}, {0, 0}, {199, 99}, {37, 81}, {160, 12}};
    for (const auto& w : positions) {
        double gx = 0, gy = 0, px, py, pz;
        ASSERT_EQ(pickGroundPoint(w[0], w[1], gx, gy), 1) << w[0] << "," << w[1];
        gluProject(gx, gy, 0, mv, pr, vp, &px, &py, &pz);
        EXPECT_NEAR(px, w[0], 1e-3);
        EXPECT_NEAR(py, w[1], 1e-3);
    }
    double gx = 0, gy = 0;
    pickGroundPoint(100, 50, gx, gy); // the middle of the window looks at the centre
    EXPECT_NEAR(gx, 2, 0.2);
    EXPECT_NEAR(gy, 3, 0.2);
}

struct MissCase {
    const char* name;
    double eye[3], centre[3], up[3];
    bool parallel;
    double farDist;
};

class RayMissesGround : public Picking, public ::testing::WithParamInterface<MissCase> {};

TEST_P(RayMissesGround, GivesNoPointAndLeavesOutputs) {
    const MissCase& c = GetParam();
    look(c.eye[0], c.eye[1], c.eye[2], c.centre[0], c.centre[1], c.centre[2], c.up[0], c.up[1], c.up[2],
         c.farDist);
    if (c.parallel) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-20, 20, -10, 10, 1, 100);
    }
    double gx = 7, gy = 8;
    for (int wy : {0, 30, 50, 99}) {
        EXPECT_EQ(pickGroundPoint(100, wy, gx, gy), 0) << "row " << wy;
        EXPECT_EQ(gx, 7);
        EXPECT_EQ(gy, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RayMissesGround,
    ::testing::Values(MissCase{"viewAlongX", {50, 0, 5}, {0, 0, 5}, {0, 0, 1}, true, 1000},
                      MissCase{"viewAlongY", {0, 50, 5}, {0, 0, 5}, {0, 0, 1}, true, 1000},
                      MissCase{"planeBehindTheEye", {0, 0, -5}, {0, 0, -50}, {0, 1, 0}, false, 1000},
                      MissCase{"planeBeyondTheFarPlane", {0, 0, 100}, {0, 0, 0}, {0, 1, 0}, false, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Picking, FrontOfTheListWinsWhereBasesOverlap) {
    Quad* quad = new Quad(true); // default corners; then a circle in front of it in the list
    for (int i = 0; i < 4; ++i)
        quad->setVertex(i, i == 1 || i == 2 ? 10 : 0, i >= 2 ? 10 : 0);
    quad->height = 30; // much taller: drawn nearer the camera above the circle
    Circ* circle = new Circ(true);
    circle->cx = 5;
    circle->cy = 5;
    circle->radius = 2;
    EXPECT_EQ(findPrmAt(5.5, 5), circle);
    EXPECT_EQ(findPrmAt(9, 9), quad);
    EXPECT_EQ(findPrmAt(20, 20), nullptr);
}

TEST_F(Picking, SelectionMovesAndEmptyGroundClearsIt) {
    Quad* a = new Quad(false);
    for (int i = 0; i < 4; ++i)
        a->setVertex(i, i == 1 || i == 2 ? 4 : 0, i >= 2 ? 4 : 0);
    Circ* b = new Circ(false);
    b->cx = 20;
    b->radius = 3;
    modelSize = 20;
    a->height = 5;
    EXPECT_EQ(selectPrmAt(1, 1), 1);
    EXPECT_EQ(selectedPrm, a);
    EXPECT_EQ(a->selected, 1);
    EXPECT_EQ(modelListValid, 1); // the list was recompiled with the selection
    EXPECT_DOUBLE_EQ(selectedHeightRatio(), 0.25);
    EXPECT_EQ(selectPrmAt(20, 1), 1);
    EXPECT_EQ(selectedPrm, b);
    EXPECT_EQ(a->selected, 0);
    EXPECT_EQ(b->selected, 1);
    EXPECT_EQ(selectPrmAt(100, 100), 0);
    EXPECT_EQ(selectedPrm, nullptr);
    EXPECT_EQ(b->selected, 0);
    EXPECT_EQ(selectedHeightRatio(), 0.0);
}

TEST_F(Picking, ListIsRecompiledOnlyWhenTheSelectionChanges) {
    // Looking straight down at two squares; a colour changed behind the list's back shows only once the
    // list is compiled again.
    look(0, 0, 40, 0, 0, 0, 0, 1, 0);
    setUpSceneGL(); // lit as in the viewer: flat squares facing the light show their own colours
    Quad* left = new Quad(false);
    Quad* right = new Quad(false);
    for (int i = 0; i < 4; ++i) {
        left->setVertex(i, i == 1 || i == 2 ? -1 : -5, i >= 2 ? 2 : -2);
        right->setVertex(i, i == 1 || i == 2 ? 5 : 1, i >= 2 ? 2 : -2);
    }
    left->color = 0xFF0000;
    selectPrmAt(-3, 0);
    left->color = 0x0000FF;
    const auto leftShows = [this] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(MODEL_LIST);
        return gl.Pixel(kWidth / 2 - 20, kHeight / 2) & 0xFFFFFF;
    };
    selectPrmAt(-2, 1); // the same square again
    EXPECT_EQ(leftShows() & 0xFF, 0u) << "recompiled though the selection did not change";
    selectPrmAt(3, 0); // the other square
    EXPECT_NE(leftShows() & 0xFF, 0u) << "not recompiled after the selection changed";
    selectPrmAt(30, 30); // empty ground: no selection, which is a change again
    EXPECT_EQ(selectedPrm, nullptr);
    left->color = 0xFF0000;
    modelListValid = 0; // a stale list is compiled whatever the selection
    selectPrmAt(30, 30);
    EXPECT_EQ(modelListValid, 1);
    EXPECT_EQ(leftShows() & 0xFF, 0u);
}

TEST_F(Picking, CanvasPointIsScaledByTheCanvasSizeAndTruncated) {
    // Straight down at the origin: window (100, 50) is the ground point (0, 0).
    look(0, 0, 40, 0, 0, 0, 0, 1, 0);
    Quad* q = new Quad(false);
    for (int i = 0; i < 4; ++i)
        q->setVertex(i, i == 1 || i == 2 ? 1 : -1, i >= 2 ? 1 : -1);
    EXPECT_EQ(pickAtCanvasPoint(0.5f, 0.5f, kWidth, kHeight), 1);
    EXPECT_EQ(selectedPrm, q);
    EXPECT_EQ(pickAtCanvasPoint(0.9f, 0.5f, kWidth, kHeight), 1); // far right of the square: empty ground
    EXPECT_EQ(selectedPrm, nullptr);
    // In a view along X the ground cannot be reached: nothing changes.
    selectPrmAt(0, 0);
    look(50, 0, 0, 0, 0, 0, 0, 0, 1);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-20, 20, -10, 10, 1, 100);
    EXPECT_EQ(pickAtCanvasPoint(0.5f, 0.3f, kWidth, kHeight), 0);
    EXPECT_EQ(selectedPrm, q);
}

} // namespace
