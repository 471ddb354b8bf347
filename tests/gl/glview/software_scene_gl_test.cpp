// A large model's picture by the software renderer on Mesa (off-screen), set beside OpenGL's own picture
// of the same view (display lists): every kind of solid and the sample models in views from above, below,
// along an axis, through a scaled model-view and from inside the solids (faces cut by the near plane); the
// selected primitive with its red edges in its place; a grid of solids of a pixel or two; coarse frames
// close to the still ones; solids that cannot show passed over with no change of the picture, and a
// circle's corners within the box that tells it; which models are drawn this way, decided once; and the picture's own raster.
#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gl/glview/model_views.h"
#include "gl/support/osmesa_context.h"
#include "gl/support/picture_agreement.h"
#include "glview/view_facets.h"
#include "glview/scene_gl.h"
#include "glview/software_scene.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/prm.h"
#include "picture/model_cells.h"
#include "picture/model_drawing.h"
#include "zbuffer/face_view.h"
#include "zbuffer/polygon_observer.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"

namespace {

constexpr int kSize = 200;

class SoftwareScene : public ::testing::Test {
protected:
    SoftwareScene() : big(kSize, kSize) {}
    void SetUp() override {
        ASSERT_TRUE(big.Ok());
        unsetenv("PRIZMA_SOFTWARE_SCENE");
        setUpSceneGL();
        modelListValid = 0;
        helpShown = 0;
        instancedModelMinimum = LONG_MAX; // OpenGL's picture from display lists
        softwareSceneMinimum = 0; // every model by the software renderer, unless OpenGL's is asked for
    }
    void TearDown() override {
        clearModel();
        selectedPrm = nullptr;
        modelListValid = 0;
        instancedModelMinimum = INSTANCED_MODEL_MINIMUM;
        softwareSceneMinimum = SOFTWARE_SCENE_MINIMUM;
        noteSceneButton(false);
    }
    std::vector<std::uint32_t> software() {
        drawModelScene(4);
        return big.Pixels();
    }
    std::vector<std::uint32_t> opengl() {
        softwareSceneMinimum = LONG_MAX;
        modelListValid = 0;
        drawModelScene(4);
        softwareSceneMinimum = 0;
        modelListValid = 0;
        return big.Pixels();
    }
    // Nearly every pixel of the two pictures agrees within 8 levels, in every view but the one left out.
    // Where faces of two primitives lie in one plane (bases seen from below), which one shows at a pixel
    // is the rounding of each rasteriser's depths, so a view of such faces is left out.
    void expectAgreementEverywhere(const std::string& model, const char* leftOut = nullptr) {
        for (const ModelView& v : MODEL_VIEWS) {
            if (leftOut && std::string(leftOut) == v.name) continue;
            loadModelView(v, kSize);
            const std::vector<std::uint32_t> expected = opengl(), actual = software();
            const PictureAgreement a = comparePictures(expected, actual, kSize, kSize);
            EXPECT_GE(a.within8, 0.995) << model << ", " << v.name << ": " << a.text();
            if (a.within8 < 0.995) savePicturePair(model + " " + v.name, expected, actual, kSize, kSize);
        }
    }
    OsMesaContext big;
};

int countRed(const std::vector<std::uint32_t>& picture) {
    int red = 0;
    for (std::uint32_t p : picture)
        red += p == 0xFF0000u;
    return red;
}

TEST_F(SoftwareScene, EveryKindOfSolidLooksAsOpenGLDrawsIt) {
    buildEveryKindOfSolid(false);
    expectAgreementEverywhere("kinds", "from below"); // a flat quadrilateral under a circle's base
}

TEST_F(SoftwareScene, TheSampleModelsLookAsOpenGLDrawsThem) {
    const char* root = std::getenv("PRIZMA_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    const struct {
        const char* name;
        const char* leftOut;
    } models[] = {{"scene.prz", nullptr},
                  {"overlap.prz", "from below"},
                  {"shapes.prz", nullptr},
                  {"flat.prz", nullptr}};
    for (const auto& m : models) {
        const std::string path = std::string(root) + "/examples/" + m.name;
        FILE* in = std::fopen(path.c_str(), "r");
        ASSERT_NE(in, nullptr) << path;
        ASSERT_TRUE(readModel(in).ok()) << path;
        std::fclose(in);
        expectAgreementEverywhere(m.name, m.leftOut);
        clearModel();
    }
}

TEST_F(SoftwareScene, TheSelectedPrimitiveShowsItsRedEdgesInItsPlace) {
    buildEveryKindOfSolid(false);
    for (const ModelView& v : {MODEL_VIEWS[0], MODEL_VIEWS[3]}) {
        loadModelView(v, kSize);
        for (Prm* p = modelHead;; p = p->next) { // each in turn, the ones hidden behind others among them
            p->selected = 1;
            selectedPrm = p;
            const std::vector<std::uint32_t> expected = opengl(), actual = software();
            const PictureAgreement a = comparePictures(expected, actual, kSize, kSize);
            EXPECT_GE(a.within8, 0.995) << v.name << ": " << a.text();
            const int red = countRed(expected);
            EXPECT_NEAR(countRed(actual), red, 4 + red / 10) << v.name << ": the visible edges are the same";
            p->selected = 0;
            selectedPrm = nullptr;
            if (p->next == modelHead) break;
        }
    }
}

// A grid of n x n solids, circles and quadrilaterals in turn, in the model file's colours and changing
// heights, as examples/generate-large.sh makes them.
void buildGrid(int n) {
    const long colors[15] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0xFF0000, 0x800000, 0x00FF00, 0x008000, 0x0000FF,
                             0x000080, 0xFFFF00, 0x808000, 0xFF00FF, 0x800080, 0x00FFFF, 0x008080};
    for (int i = 0; i < n * n; ++i) {
        const double x = (i % n) * 10.0, y = (i / n) * 10.0;
        const long color = colors[i % 15];
        const double height = 1 + (i * 7919 % 100) * 0.25;
        if (i % 2)
            testCircle(x + 5, y + 5, 2 + (i % 7) * 0.4, height, color);
        else
            testQuad({{x + 1, y + 1}, {x + 9, y + 2}, {x + 8, y + 9}, {x + 2, y + 8}}, height, color);
    }
}

TEST_F(SoftwareScene, SolidsOfAPixelOrTwoKeepEveryTilesColour) {
    buildGrid(120);
    for (const ModelView& v : {MODEL_VIEWS[0], MODEL_VIEWS[2], MODEL_VIEWS[3]}) {
        loadModelView(v, kSize);
        const PictureAgreement a = comparePictures(opengl(), software(), kSize, kSize);
        EXPECT_LE(a.worstTile, 8.0) << v.name << ": " << a.text();
        EXPECT_GE(a.within8, 0.97) << v.name << ": " << a.text();
    }
}

TEST_F(SoftwareScene, FramesWhileAButtonIsHeldAreCoarseButKeepTheTilesColours) {
    // 60 a side: solids of a few pixels, which a coarse frame draws as the still one does; 250 a side: cells
    // of more primitives than pixels, which it draws by rays
    for (int side : {60, 250}) {
        clearModel();
        buildGrid(side);
        bool raysSeen = false;
        for (const ModelView& v : MODEL_VIEWS) {
            SCOPED_TRACE(std::to_string(side) + " a side, " + v.name);
            loadModelView(v, kSize);
            const std::vector<std::uint32_t> still = software();
            EXPECT_FALSE(noteSceneButton(true)) << "a press asks for no frame";
            awaitRayBins(); // as made while the viewer is idle after a still frame
            const std::vector<std::uint32_t> coarse = software();
            const bool rays = raysDrawnLast();
            raysSeen |= rays;
            EXPECT_EQ(noteSceneButton(false), rays) << "the release asks for a full frame after rays only";
            EXPECT_FALSE(noteSceneButton(false)) << "and only once";
            if (!rays) {
                EXPECT_EQ(coarse, still) << "without rays the coarse frame is the still one";
            }
            const PictureAgreement a = comparePictures(still, coarse, kSize, kSize);
            EXPECT_LE(a.worstTile, 24.0) << a.text();
            if (a.worstTile > 24.0)
                savePicturePair(std::string("coarse ") + v.name, still, coarse, kSize, kSize);
            EXPECT_EQ(software(), still) << "the frame after the release is the still picture";
        }
        EXPECT_EQ(raysSeen, side == 250);
    }
    EXPECT_FALSE(noteSceneButton(true));
    EXPECT_FALSE(noteSceneButton(false)) << "a click with no frame between asks for none";
}

TEST_F(SoftwareScene, SolidsThatCannotShowArePassedOverWithNoChangeOfThePicture) {
    buildGrid(250); // most solids well under a pixel, some reaching past the window or cut by the near plane
    for (const ModelView& v : MODEL_VIEWS)
        for (bool coarse : {false, true}) {
            loadModelView(v, kSize);
            noteSceneButton(coarse);
            awaitRayBins(); // both coarse frames drawn with the rays' bins, not one before they are made
            skipUnseenSolids = false;
            const std::vector<std::uint32_t> everySolid = software();
            skipUnseenSolids = true;
            EXPECT_EQ(software(), everySolid) << v.name << (coarse ? ", coarse" : ", still");
        }
}

// The corners of every facet a circle is drawn with lie in its facet box, whatever its number of sides.
TEST(ViewFacets, ACirclesCornersLieInItsFacetBox) {
    constexpr int kWindow = 100;
    ZbRaster r;
    r.width = r.height = kWindow + 1;
    ASSERT_TRUE(zbInit(r));
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double ortho[16] = {2.0 / kWindow, 0, 0, 0, 0, 2.0 / kWindow, 0, 0, 0, 0, -0.01, 0, -1, -1, 0, 1};
    ASSERT_TRUE(zbUseViewRules(r, identity, ortho, kWindow, kWindow, {0.7, 0.3}, false, false));
    struct Seen {
        double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    } seen;
    zbSetPolygonObserver(
        [](void* user, long, int count, const double* v) {
            Seen& s = *static_cast<Seen*>(user);
            for (int i = 0; i < count; ++i)
                for (int k = 0; k < 2; ++k) {
                    s.lo[k] = std::min(s.lo[k], v[3 * i + k]);
                    s.hi[k] = std::max(s.hi[k], v[3 * i + k]);
                }
        },
        &seen);
    for (double radius : {0.2, 1.0, 4.0, 20.0}) { // pixels: 4, 8, 16 and 32 sides
        for (int k = 0; k < 2; ++k) {
            seen.lo[k] = HUGE_VAL;
            seen.hi[k] = -HUGE_VAL;
        }
        Circ* c = testCircle(50.3, 49.7, radius, 3.0, 0xFF0000);
        drawPrmViewFacets(r, *c);
        double lo[3], hi[3];
        prmFacetBox(*c, lo, hi);
        double x0 = lo[0], y0 = lo[1], z0 = lo[2], x1 = hi[0], y1 = hi[1], z1 = hi[2];
        prjTransformPoint(r, x0, y0, z0);
        prjTransformPoint(r, x1, y1, z1);
        const double slack = 1e-12;
        EXPECT_TRUE(seen.lo[0] >= x0 - slack && seen.hi[0] <= x1 + slack && seen.lo[1] >= y0 - slack &&
                    seen.hi[1] <= y1 + slack)
            << "radius " << radius << ": corners from (" << seen.lo[0] << ", " << seen.lo[1] << ") to ("
            << seen.hi[0] << ", " << seen.hi[1] << "), box from (" << x0 << ", " << y0 << ") to (" << x1
            << ", " << y1 << ")";
        EXPECT_GT(seen.hi[0] - seen.lo[0], 0.9 * (x1 - x0) / PRM_WIDEST_RIM) << "radius " << radius;
        delete c;
    }
    zbSetPolygonObserver(nullptr, nullptr);
}

// A primitive with a coordinate that is not a number has a box that is not either: it is never passed over.
TEST(ViewFacets, AFacetBoxIsNotANumberWhereThePrimitiveIsNot) {
    const double nan = std::nan("");
    Quad* q = testQuad({{0, 0}, {1, 0}, {1, nan}, {0, 1}}, 1.0, 0);
    Circ* c = testCircle(0.5, 0.5, 0.2, nan, 0);
    for (const Prm* p : {static_cast<const Prm*>(q), static_cast<const Prm*>(c)}) {
        double lo[3], hi[3];
        prmFacetBox(*p, lo, hi);
        bool finite = true;
        for (int k = 0; k < 3; ++k)
            finite &= std::isfinite(lo[k]) && std::isfinite(hi[k]);
        EXPECT_FALSE(finite) << (p == q ? "quadrilateral" : "circle");
    }
    clearModel();
}

TEST_F(SoftwareScene, OnlyLargeModelsOnSoftwareOpenGLAreDrawnThisWay) {
    softwareSceneMinimum = 16;
    EXPECT_TRUE(softwareSceneSuits(16)) << "OSMesa renders in software";
    EXPECT_FALSE(softwareSceneSuits(15));
    setenv("PRIZMA_SOFTWARE_SCENE", "0", 1);
    EXPECT_TRUE(noteSceneContext()) << "the choice changed: decided again";
    EXPECT_FALSE(softwareSceneSuits(16)) << "switched off";
    setenv("PRIZMA_SOFTWARE_SCENE", "1", 1);
    noteSceneContext();
    EXPECT_TRUE(softwareSceneSuits(16));
    unsetenv("PRIZMA_SOFTWARE_SCENE");
    noteSceneContext();
    EXPECT_FALSE(noteSceneContext()) << "the same context again: nothing to decide";
    glDisable(GL_COLOR_MATERIAL);
    EXPECT_FALSE(softwareSceneSuits(16)) << "a lighting it does not reproduce";
    glEnable(GL_COLOR_MATERIAL);
}

// How the model is drawn is decided when the model changes, not at every frame: a frame after a change of
// what the decision reads still shows the software picture, until the model is drawn anew.
TEST_F(SoftwareScene, TheWayOfDrawingIsDecidedOnceForAModel) {
    buildGrid(8);
    loadModelView(MODEL_VIEWS[0], kSize);
    const std::vector<std::uint32_t> picture = software();
    softwareSceneMinimum = LONG_MAX;
    drawModelScene(4);
    EXPECT_EQ(big.Pixels(), picture) << "decided again within the same model";
    modelListValid = 0; // a new model
    drawModelScene(4);
    EXPECT_NE(big.Pixels(), picture) << "OpenGL's own picture for the new decision";
}

// A selection pass (the view library's search for a transform centre) draws the primitives themselves and
// leaves the decision as it was.
TEST_F(SoftwareScene, ASelectionPassDrawsThePrimitivesThemselves) {
    buildGrid(8);
    loadModelView(MODEL_VIEWS[0], kSize);
    const std::vector<std::uint32_t> picture = software();
    GLuint hits[256];
    glSelectBuffer(256, hits);
    glRenderMode(GL_SELECT);
    drawModelScene(4);
    EXPECT_GT(glRenderMode(GL_RENDER), 0) << "the primitives were drawn in the selection pass";
    loadModelView(MODEL_VIEWS[0], kSize);
    EXPECT_EQ(software(), picture);
}

// The picture has a raster of its own: the snapshot's raster sized to the canvas (one column and one row
// fewer than the picture's), between two frames with a selection that reaches the picture's last row and
// column, changes nothing of the next frame (and reads no depth beyond the picture's).
TEST_F(SoftwareScene, TheSnapshotsRasterLeavesThePicturesAlone) {
    buildGrid(8);
    loadModelView(MODEL_VIEWS[0], kSize);
    selectedPrm = modelHead->prev; // the back corner of the grid, seen from the front: the window's top
    selectedPrm->selected = 1;
    changePrmHeight(selectedPrm, 1e4); // up through the top of the window
    const std::vector<std::uint32_t> before = software();
    prjWidth = kSize;
    prjHeight = kSize;
    ASSERT_EQ(zbInit(), 1);
    loadModelView(MODEL_VIEWS[0], kSize);
    EXPECT_EQ(software(), before);
}

} // namespace
