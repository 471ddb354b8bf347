// The main canvas's scene on Mesa (off-screen): lit colours, display list 1 compiled only when stale, the
// selected primitive's red edges in front of its own faces at every angle, and the help overlay's text.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "gl/support/osmesa_context.h"
#include "glview/help_overlay.h"
#include "glview/scene_gl.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"

namespace {

constexpr int kSize = 320;

int channel(std::uint32_t c, int shift) {
    return static_cast<int>((c >> shift) & 0xFF);
}

// Equal within `tol` in every channel.
bool sameColour(std::uint32_t a, std::uint32_t b, int tol) {
    for (int shift : {16, 8, 0})
        if (std::abs(channel(a, shift) - channel(b, shift)) > tol) return false;
    return true;
}

Quad* square(double x0, double y0, double side, double height, long color) {
    Quad* q = new Quad(false);
    const double corners[4][2] = {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
    for (int i = 0; i < 4; ++i)
        q->setVertex(i, corners[i][0], corners[i][1]);
    q->height = height;
    q->color = color;
    return q;
}

class SceneGl : public ::testing::Test {
protected:
    SceneGl() : gl(kSize, kSize) {}
    void SetUp() override {
        ASSERT_TRUE(gl.Ok());
        glViewport(0, 0, kSize, kSize);
        setUpSceneGL();
        modelListValid = 0;
        helpShown = 0;
    }
    void TearDown() override {
        clearModel();
        selectedPrm = nullptr;
        fontListBase = 0;
    }
    // Orthographic view of [-5, 5]^2 from above, then turned by `tilt` degrees about x and `spin` about z.
    void lookFromAbove(double tilt = 0, double spin = 0) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-5, 5, -5, 5, -20, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glRotated(-tilt, 1, 0, 0);
        glRotated(spin, 0, 0, 1);
    }
    // The window position of a world point under the current matrices.
    void project(double x, double y, double z, int& px, int& py) {
        double mv[16], pr[16], wx, wy, wz;
        GLint vp[4];
        glGetDoublev(GL_MODELVIEW_MATRIX, mv);
        glGetDoublev(GL_PROJECTION_MATRIX, pr);
        glGetIntegerv(GL_VIEWPORT, vp);
        gluProject(x, y, z, mv, pr, vp, &wx, &wy, &wz);
        px = static_cast<int>(wx);
        py = static_cast<int>(wy);
    }
    OsMesaContext gl;
};

TEST_F(SceneGl, AFaceSeenHeadOnShowsItsOwnColourOnGreyBackground) {
    // Ambient 0.35 (model) + 0.35 (light 0) + diffuse 0.3 x cos 0 = exactly the primitive's colour.
    square(-2, -2, 4, 1, 0x3366CC);
    lookFromAbove();
    drawModelScene(4);
    EXPECT_TRUE(sameColour(gl.Pixel(kSize / 2, kSize / 2), 0x3366CC, 1))
        << std::hex << gl.Pixel(kSize / 2, kSize / 2);
    EXPECT_EQ(gl.Pixel(2, 2), 0xBFBFBFu); // 0.75 grey
}

TEST_F(SceneGl, AWallSeenAtAnAngleIsDarkerButKeepsItsHue) {
    // The view from above tilted by 60 degrees: the top face is lit at cos 60, a head-on wall never appears.
    square(-2, -2, 4, 1, 0xC08040);
    lookFromAbove(60);
    drawModelScene(4);
    const std::uint32_t c = gl.Pixel(kSize / 2, kSize / 2);
    // 0.7 + 0.3 x 0.5 = 0.85 of each channel
    EXPECT_TRUE(sameColour(c, 0xA36D36, 2)) << std::hex << c;
}

TEST_F(SceneGl, DisplayListIsCompiledOnlyWhenStale) {
    Quad* q = square(-2, -2, 4, 1, 0xFF0000);
    lookFromAbove();
    drawModelScene(4);
    EXPECT_EQ(modelListValid, 1);
    q->color = 0x0000FF; // not seen until the list is recompiled
    drawModelScene(4);
    EXPECT_TRUE(sameColour(gl.Pixel(kSize / 2, kSize / 2), 0xFF0000, 1));
    modelListValid = 0; // what loading a model does
    drawModelScene(4);
    EXPECT_TRUE(sameColour(gl.Pixel(kSize / 2, kSize / 2), 0x0000FF, 1));
}

TEST_F(SceneGl, RebuildWithoutModelLeavesTheListEmptyAndStale) {
    rebuildModelList();
    EXPECT_EQ(modelListValid, 0);
    lookFromAbove();
    drawModelScene(4);
    EXPECT_EQ(gl.Pixel(kSize / 2, kSize / 2), 0xBFBFBFu);
}

struct EdgeView {
    const char* name;
    double tilt, spin;
};

class SelectedEdges : public SceneGl, public ::testing::WithParamInterface<EdgeView> {};

TEST_P(SelectedEdges, StayInFrontOfTheirOwnFacesAndOnlyOnTheSelection) {
    Quad* picked = square(-3, -3, 3, 2, 0x00C000);
    square(1, 1, 3, 2, 0x0000C0); // not selected: no red anywhere near it
    picked->selected = 1;
    selectedPrm = picked;
    lookFromAbove(GetParam().tilt, GetParam().spin);
    drawModelScene(4);
    // Twenty points along each side of the top ring, which lies on the top face (seen at every one of these
    // angles) and on a side face: without the faces pushed back, the edges and faces fight in depth and
    // whole stretches of the ring lose their red.
    const double corners[5][2] = {{-3, -3}, {0, -3}, {0, 0}, {-3, 0}, {-3, -3}};
    int red = 0, samples = 0;
    for (int side = 0; side < 4; ++side) {
        for (int k = 1; k <= 20; ++k) {
            const double t = k / 21.0;
            int px, py;
            project(corners[side][0] + t * (corners[side + 1][0] - corners[side][0]),
                    corners[side][1] + t * (corners[side + 1][1] - corners[side][1]), 2, px, py);
            ++samples;
            const int around[5][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& d : around) {
                if (gl.Pixel(px + d[0], py + d[1]) == 0xFF0000u) {
                    ++red;
                    break;
                }
            }
        }
    }
    EXPECT_GE(red, samples * 95 / 100) << red << " of " << samples << " points of the top ring are red";
    // The other square shows no edges: nothing red around its top ring.
    const double otherMids[][3] = {{2.5, 1, 2}, {4, 2.5, 2}, {2.5, 4, 2}, {1, 2.5, 2}};
    for (const auto& m : otherMids) {
        int px, py;
        project(m[0], m[1], m[2], px, py);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (px + dx < 0 || py + dy < 0 || px + dx >= kSize || py + dy >= kSize) continue;
                EXPECT_NE(gl.Pixel(px + dx, py + dy), 0xFF0000u) << px + dx << "," << py + dy;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, SelectedEdges,
                         ::testing::Values(EdgeView{"fromAbove", 0, 0}, EdgeView{"tilted30", 30, 20},
                                           EdgeView{"tilted55", 55, -40}, EdgeView{"tilted70", 70, 135},
                                           EdgeView{"tiltedBack45", -45, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneGl, TopRingOfASelectedCircleIsRedAllRound) {
    Circ* c = new Circ(true);
    c->radius = 3;
    c->height = 1;
    c->color = 0x808080;
    c->selected = 1;
    selectedPrm = c;
    lookFromAbove();
    drawModelScene(4);
    int red = 0;
    for (int k = 0; k < 32; ++k) { // the rim points of the top ring
        int px, py;
        const double a = k * 0.196349540875;
        project(3 * std::cos(a), 3 * std::sin(a), 1, px, py);
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
                found = gl.Pixel(px + dx, py + dy) == 0xFF0000u;
        red += found;
    }
    EXPECT_EQ(red, 32);
}

TEST_F(SceneGl, SelectionPassOverTheModelFindsItWithoutCrashing) {
    // The view library redraws the scene in OpenGL's selection mode to find a transform centre; a raised
    // circle must come through it (Mesa's selection crashes on such a circle's compiled display list).
    Circ* c = new Circ(true);
    c->radius = 2;
    c->height = 1;
    lookFromAbove(30, 0);
    drawModelScene(4); // list 1 compiled
    GLuint buffer[64];
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(7);
    drawModelScene(4);
    glPopName();
    const GLint hits = glRenderMode(GL_RENDER);
    ASSERT_EQ(hits, 1);
    EXPECT_EQ(buffer[0], 1u); // one name on the stack ...
    EXPECT_EQ(buffer[3], 7u); // ... the one pushed
}

// ---- Help overlay --------------------------------------------------------------------------------------

constexpr int kGlyphW = 5, kGlyphH = 7, kAdvance = 6;

// Glyph lists as the toolkit makes them: a solid block per printable character, a blank that only
// advances for a space.
unsigned makeBlockFont() {
    static const GLubyte ones[kGlyphH] = {0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8, 0xF8};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const unsigned base = glGenLists(256);
    for (int c = 0; c < 256; ++c) {
        glNewList(base + c, GL_COMPILE);
        if (c == ' ')
            glBitmap(0, 0, 0, 0, kAdvance, 0, ones);
        else
            glBitmap(kGlyphW, kGlyphH, 0, 0, kAdvance, 0, ones);
        glEndList();
    }
    return base;
}

struct ColumnRun {
    int first = -1, last = -1, count = 0; // green columns on a row
};

ColumnRun greenColumns(const std::vector<std::uint32_t>& picture, int row, int from, int to) {
    ColumnRun r;
    for (int x = from; x < to; ++x) {
        if (picture[static_cast<size_t>(row) * kSize + x] != 0x00FF00u) continue;
        if (r.first < 0) r.first = x;
        r.last = x;
        ++r.count;
    }
    return r;
}

class HelpOverlay : public SceneGl {
protected:
    // The window row in the middle of a text's glyphs at overlay height y, and the column of overlay x.
    int rowOf(double y) { return static_cast<int>((y + 0.5) / 10.5 * kSize) + kGlyphH / 2; }
    int columnOf(double x) { return static_cast<int>(x / 10 * kSize); }
};

TEST_F(HelpOverlay, DrawsBothColumnsInGreenOnBlackAndSpacesAdvance) {
    new Circ(true); // a model is there; the overlay is drawn all the same when asked for
    fontListBase = makeBlockFont();
    drawHelpOverlay();
    const std::vector<std::uint32_t> picture = gl.Pixels();
    // "Tecle:" at (0.5, 9): six blocks from column 16
    ColumnRun tecle = greenColumns(picture, rowOf(9), 0, columnOf(4) - 1);
    EXPECT_EQ(tecle.first, columnOf(0.5));
    EXPECT_EQ(tecle.count, 6 * kGlyphW);
    // "==> Exibe este help" at (4, 8): 19 characters, three of them spaces that draw nothing but advance
    ColumnRun exibe = greenColumns(picture, rowOf(8), columnOf(4), kSize);
    EXPECT_EQ(exibe.first, columnOf(4));
    EXPECT_EQ(exibe.count, 16 * kGlyphW);
    EXPECT_EQ(exibe.last, columnOf(4) + 18 * kAdvance + kGlyphW - 1);
    // The right column's first text is a single blank: nothing on that row right of the keys.
    EXPECT_EQ(greenColumns(picture, rowOf(9), columnOf(4), kSize).count, 0);
    // The bottom row, "Ctrl+Z (de Zoom)" at (0.5, 0)
    EXPECT_EQ(greenColumns(picture, rowOf(0), 0, columnOf(4) - 1).count, 14 * kGlyphW);
    EXPECT_EQ(gl.Pixel(kSize - 1, kSize - 1), 0x000000u);
}

// The camera's matrices, current before the overlay, are current after it (a snapshot or a pick reads them).
TEST_F(HelpOverlay, LeavesTheCamerasMatricesAndLightingState) {
    fontListBase = makeBlockFont();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -0.75, 0.75, 2, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(1, -2, -20);
    glRotated(30, 1, 0.5, 0);
    double cameraMv[16], cameraPr[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, cameraMv);
    glGetDoublev(GL_PROJECTION_MATRIX, cameraPr);
    drawHelpOverlay();
    double mv[16], pr[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, pr);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(mv[k], cameraMv[k]) << "model-view element " << k;
        EXPECT_EQ(pr[k], cameraPr[k]) << "projection element " << k;
    }
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
}

TEST_F(HelpOverlay, WithoutGlyphListsDrawsNoText) {
    fontListBase = 0;
    drawHelpOverlay();
    const std::vector<std::uint32_t> picture = gl.Pixels();
    for (size_t i = 0; i < picture.size(); ++i)
        ASSERT_EQ(picture[i], 0x000000u) << "pixel " << i;
}

TEST_F(HelpOverlay, ModelListKeepsItsNameWhenGlyphListsAreMade) {
    // setUpSceneGL reserved list 1, so the glyph block starts after it and releasing the block later
    // cannot delete the model.
    const unsigned base = makeBlockFont();
    EXPECT_GT(base, MODEL_LIST);
    glDeleteLists(base, 256);
    EXPECT_TRUE(glIsList(MODEL_LIST));
}

} // namespace
