// The software Z-buffer against OpenGL (Mesa, off-screen) on seeded random scenes of extruded circles and
// quadrilaterals: the same camera (look-at with a perspective or a parallel projection) and one flat colour
// per primitive on both sides. The two map NDC to pixels slightly differently (ours spans columns 0 .. W - 1
// and leaves the left and top edge pixels of a polygon out; OpenGL samples pixel centres over 0 .. W), so
// they may disagree next to outlines only: at least 98 % of the pixels agree, and every disagreeing pixel
// lies within 2 pixels of an outline of the OpenGL picture (its 5 x 5 neighbourhood there is not one colour).
// A failure writes both pictures and their difference as PNG files beside the test's output.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "canvas2d/canvas2d.h"
#include "gl/support/osmesa_context.h"
#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "picture/model_drawing.h"
#include "picture/model_picture.h"
#include "picture/png_writer.h"
#include "unit/zbuffer/test_scenes.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"
#include "zbuffer/shading.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr std::uint32_t kGrey = 0xBFBFBF;

// Ours: the snapshot's pipeline with zbLight = 0, so every facet of a primitive gets the same shade.
std::vector<std::uint32_t> renderOurs(const SnapshotCamera& camera) {
    std::vector<std::uint32_t> image(static_cast<std::size_t>(kWidth) * kHeight);
    prjWidth = kWidth;
    prjHeight = kHeight;
    EXPECT_EQ(zbInit(), 1);
    Canvas2D* canvas = c2dCreate(image.data(), kWidth, kHeight);
    c2dActivate(canvas);
    c2dBackground(kGrey);
    c2dClear();
    loadSnapshotCamera(camera);
    zbLight[0] = zbLight[1] = zbLight[2] = 0.0;
    drawModelZbuffer(nullptr, false, 4);
    c2dKill(canvas);
    return image;
}

// OpenGL: the primitives' OpenGL solids, unlit, each in the colour our flat shade gives it.
std::vector<std::uint32_t> renderMesa(OsMesaContext& gl, const SnapshotCamera& c) {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(191 / 255.0f, 191 / 255.0f, 191 / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (c.perspective)
        glFrustum(c.left, c.right, c.bottom, c.top, c.nearDist, c.farDist);
    else
        glOrtho(c.left, c.right, c.bottom, c.top, c.nearDist, c.farDist);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(c.eye[0], c.eye[1], c.eye[2], c.centre[0], c.centre[1], c.centre[2], c.up[0], c.up[1], c.up[2]);
    glDisable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const double none[3] = {0, 0, 0};
    for (Prm& p : modelPrms()) {
        const long shade = zbShade(none, p.color);
        glColor3ub(static_cast<GLubyte>(shade >> 16), static_cast<GLubyte>(shade >> 8),
                   static_cast<GLubyte>(shade));
        p.drawSolidGL();
    }
    return gl.Pixels();
}

// Whether the 5 x 5 neighbourhood of (x, y) in the picture holds more than one colour.
bool nearOutline(const std::vector<std::uint32_t>& picture, int x, int y) {
    const std::uint32_t here = picture[static_cast<std::size_t>(y) * kWidth + x];
    for (int j = y - 2; j <= y + 2; ++j) {
        for (int i = x - 2; i <= x + 2; ++i) {
            if (i < 0 || j < 0 || i >= kWidth || j >= kHeight) continue;
            if (picture[static_cast<std::size_t>(j) * kWidth + i] != here) return true;
        }
    }
    return false;
}

struct CameraCase {
    const char* name;
    bool perspective;
    double view[3];
};

class MesaCrossCheck : public GlTest {
protected:
    MesaCrossCheck() : big(kWidth, kHeight) {}
    void TearDown() override { clearModel(); }
    OsMesaContext big;
};

TEST_F(MesaCrossCheck, RandomScenesAgree) {
    ASSERT_TRUE(big.Ok());
    const CameraCase cameras[] = {
        {"perspective from the front", true, {0.2, 1.0, -0.9}},
        {"perspective from a corner", true, {-0.7, -0.6, -0.8}},
        {"perspective from high above", true, {0.1, 0.3, -1.0}},
        {"parallel from the front", false, {0.2, 1.0, -0.9}},
        {"parallel from the side", false, {-1.0, 0.3, -0.7}},
        {"parallel from straight above", false, {0.0, 0.0, -1.0}},
    };
    const unsigned firstSeed = 4242;
    std::printf("random scenes: seeds %u to %u\n", firstSeed, firstSeed + 11);
    for (int trial = 0; trial < 12; ++trial) {
        const unsigned seed = firstSeed + trial;
        const CameraCase& cam = cameras[trial % 6];
        std::mt19937 rng(seed);
        double boxMin[3], boxMax[3];
        buildSeparateSolids(rng, boxMin, boxMax);
        const SnapshotCamera camera =
            fitSnapshotCamera(boxMin, boxMax, cam.view, cam.perspective, 35.0, double(kWidth) / kHeight);
        const std::vector<std::uint32_t> ours = renderOurs(camera);
        const std::vector<std::uint32_t> mesa = renderMesa(big, camera);

        int differ = 0, farFromOutline = 0, coloured = 0;
        std::vector<std::uint32_t> difference(ours.size(), 0x000000);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
                coloured += mesa[i] != kGrey;
                if (ours[i] == mesa[i]) continue;
                ++differ;
                const bool near = nearOutline(mesa, x, y);
                farFromOutline += !near;
                difference[i] = near ? 0xFFFF00 : 0xFF0000; // yellow near an outline, red elsewhere
            }
        }
        const double agree = 1.0 - double(differ) / ours.size();
        const bool ok = agree >= 0.98 && farFromOutline == 0;
        EXPECT_TRUE(ok) << "seed " << seed << " (" << cam.name << "): " << 100 * agree << " % agree, "
                        << farFromOutline << " differing pixels away from outlines";
        EXPECT_GT(coloured, kWidth * kHeight / 40)
            << "seed " << seed << ": the scene is hardly visible (" << coloured << " pixels)";
        if (!ok) {
            const std::string stem = "crosscheck_" + std::to_string(seed);
            writePng((stem + "_ours.png").c_str(), ours.data(), kWidth, kHeight);
            writePng((stem + "_mesa.png").c_str(), mesa.data(), kWidth, kHeight);
            writePng((stem + "_difference.png").c_str(), difference.data(), kWidth, kHeight);
        }
        clearModel();
    }
}

} // namespace
