// The model drawn by instances on Mesa (off-screen): the same pixels as drawing every primitive directly, for
// every kind of solid, every sample model and views from above, below, inside and through a scaled
// model-view; a change to one primitive rewrites its record; a new context or model builds afresh.
#include <GL/gl.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "gl/glview/model_views.h"
#include "gl/support/osmesa_context.h"
#include "glview/model_instances.h"
#include "glview/picking.h"
#include "glview/scene_gl.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/quad.h"

namespace {

constexpr int kSize = 200;

class ModelInstances : public ::testing::Test {
protected:
    void SetUp() override {
        gl = std::make_unique<OsMesaContext>(kSize, kSize);
        ASSERT_TRUE(gl->Ok());
        ASSERT_TRUE(modelInstancesSupported()) << "Mesa offers OpenGL 4.2 in the compatibility profile";
        setUpSceneGL();
        modelListValid = 0;
        helpShown = 0;
        instancedModelMinimum = 0; // every model by instances, unless the lists are asked for
    }
    void TearDown() override {
        clearModel();
        selectedPrm = nullptr;
        modelListValid = 0;
        instancedModelMinimum = INSTANCED_MODEL_MINIMUM;
    }
    void loadView(const ModelView& v) { loadModelView(v, kSize); }
    std::vector<std::uint32_t> byInstances() {
        drawModelScene(4);
        return gl->Pixels();
    }
    std::vector<std::uint32_t> fromLists() {
        instancedModelMinimum = LONG_MAX;
        drawModelScene(4);
        instancedModelMinimum = 0;
        return gl->Pixels();
    }
    // The picture from display lists; the next draw by instances builds its records afresh.
    std::vector<std::uint32_t> reference() {
        modelListValid = 0;
        std::vector<std::uint32_t> picture = fromLists();
        modelListValid = 0;
        return picture;
    }
    // Pixels that differ between the two pictures, with the first few places for the failure message.
    static std::string differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int count = 0;
        std::string where;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i] == b[i]) continue;
            if (++count <= 5) {
                char text[80];
                std::snprintf(text, sizeof text, " (%zu, %zu) %06x/%06x", i % kSize, i / kSize, a[i], b[i]);
                where += text;
            }
        }
        return std::to_string(count) + " pixels differ" + where;
    }
    void expectSameEverywhere(const char* model) {
        for (const ModelView& v : MODEL_VIEWS) {
            loadView(v);
            const std::vector<std::uint32_t> expected = reference();
            EXPECT_EQ(differences(byInstances(), expected), "0 pixels differ") << model << ", " << v.name;
        }
    }
    std::unique_ptr<OsMesaContext> gl;
};

TEST_F(ModelInstances, EveryKindOfSolidLooksAsDrawnFromLists) {
    buildEveryKindOfSolid();
    expectSameEverywhere("kinds");
}

TEST_F(ModelInstances, TheSampleModelsLookAsDrawnFromLists) {
    const char* root = std::getenv("PRIZMA_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    for (const char* name : {"scene.prz", "overlap.prz", "shapes.prz", "flat.prz"}) {
        const std::string path = std::string(root) + "/examples/" + name;
        FILE* in = std::fopen(path.c_str(), "r");
        ASSERT_NE(in, nullptr) << path;
        ASSERT_TRUE(readModel(in).ok()) << path;
        std::fclose(in);
        expectSameEverywhere(name);
        clearModel();
    }
}

// A row of squares and circles in turn, seen from above at a tilt.
std::vector<Prm*> buildRow(int count) {
    std::vector<Prm*> prims;
    for (int i = 0; i < count; ++i) {
        const double x = i * 1.2;
        if (i % 2)
            prims.push_back(testCircle(x + 0.5, 0.5, 0.45, 0.3 + 0.1 * (i % 4), 0x203040L * (i % 5 + 1)));
        else
            prims.push_back(
                testQuad({{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}}, 0.2 * (i % 3), 0x302010L * (i % 5 + 1)));
    }
    return prims;
}

void select(const std::vector<Prm*>& prims, Prm* p) {
    for (Prm* q : prims)
        q->selected = 0;
    selectedPrm = p;
    if (p) p->selected = 1;
}

TEST_F(ModelInstances, TheSelectedPrimitiveShowsItsEdgesInItsPlace) {
    const std::vector<Prm*> prims = buildRow(9);
    loadView(MODEL_VIEWS[0]);
    for (int which : {0, 3, 4, 8}) { // alone, a circle and a quadrilateral drawn together, the last
        select(prims, prims[which]);
        const std::vector<std::uint32_t> expected = reference();
        EXPECT_EQ(differences(byInstances(), expected), "0 pixels differ") << "selected " << which;
    }
}

// Long runs of one kind, drawn with their part of the shared mesh alone, between circles followed by
// quadrilaterals and a few of each kind alone; seen whole, and with a primitive of each run selected.
TEST_F(ModelInstances, LongRunsOfOneKindLookAsDrawnFromLists) {
    std::vector<Prm*> prims;
    for (int i = 0; i < 240; ++i) {
        const double x = (i % 16) * 1.2, y = (i / 16) * 1.2;
        const bool round = (i >= 70 && i < 140) || (i >= 150 && i < 200 && i % 2 == 0) || i == 230;
        const long color = 0x102030L * (i % 7 + 1);
        if (round)
            prims.push_back(testCircle(x + 0.5, y + 0.5, 0.45, 0.2 + 0.1 * (i % 5), color));
        else
            prims.push_back(testQuad({{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}, 0.1 * (i % 4), color));
    }
    loadView(MODEL_VIEWS[0]);
    for (int which : {-1, 30, 100, 150, 151, 239}) {
        select(prims, which < 0 ? nullptr : prims[which]);
        const std::vector<std::uint32_t> expected = reference();
        EXPECT_EQ(differences(byInstances(), expected), "0 pixels differ") << "selected " << which;
    }
}

TEST_F(ModelInstances, APickOrAColourChangeRewritesTheNamedRecordsOnly) {
    const std::vector<Prm*> prims = buildRow(9);
    const long kept = prims[6]->color;
    loadView(MODEL_VIEWS[0]);
    select(prims, prims[4]);
    prims[2]->color = 0xFF00FF;
    const std::vector<std::uint32_t> expected = reference(); // the fifth selected, the third recoloured
    select(prims, nullptr);
    prims[2]->color = 0x302010L * 3;
    const std::vector<std::uint32_t> unselected = reference();

    byInstances();
    ASSERT_TRUE(modelInstancesCurrent());
    ASSERT_EQ(selectPrmAt(4 * 1.2 + 0.5, 0.5), 1); // a pick on the fifth: its record and edges follow
    ASSERT_EQ(selectedPrm, prims[4]);
    prims[2]->color = 0xFF00FF;
    prims[6]->color = 0x00FFFF; // changed but not refreshed: the screen keeps its old colour
    const std::vector<std::uint32_t> stale = byInstances();
    refreshModelList(prims[2], nullptr);
    EXPECT_NE(byInstances(), stale) << "the rewritten record shows its new colour";
    EXPECT_EQ(differences(byInstances(), expected), "0 pixels differ");

    prims[2]->color = 0x302010L * 3;
    prims[6]->color = kept;
    refreshModelList(prims[2], nullptr);
    ASSERT_EQ(selectPrmAt(-5, -5), 0); // the ground: no selection, no edges
    EXPECT_EQ(differences(byInstances(), unselected), "0 pixels differ");
}

TEST_F(ModelInstances, ANewContextOrModelLengthBuildsAfresh) {
    buildRow(6);
    loadView(MODEL_VIEWS[0]);
    byInstances();
    Prm* added = testCircle(3, 3, 1, 1, 0xFF0000);
    EXPECT_FALSE(updateModelInstances(added, nullptr)) << "the model grew";
    refreshModelList(added, nullptr);
    loadView(MODEL_VIEWS[0]); // the same view of the larger box in both contexts
    const std::vector<std::uint32_t> grown = byInstances();
    EXPECT_EQ(differences(grown, reference()), "0 pixels differ");

    gl.reset(); // the canvas recreated: its context knows none of the names
    gl = std::make_unique<OsMesaContext>(kSize, kSize);
    ASSERT_TRUE(gl->Ok());
    setUpSceneGL();
    loadView(MODEL_VIEWS[0]);
    EXPECT_FALSE(modelInstancesCurrent());
    EXPECT_EQ(differences(byInstances(), grown), "0 pixels differ");
    EXPECT_TRUE(modelInstancesCurrent());
}

TEST_F(ModelInstances, BeforeTheSceneIsSetUpALargeModelWaitsForIt) {
    // A model given at start-up is drawn once before the canvas's first reshape sets the lighting up: nothing
    // is made of it then (neither lists nor records), and the redraw after the set-up draws it.
    gl.reset();
    gl = std::make_unique<OsMesaContext>(kSize, kSize);
    ASSERT_TRUE(gl->Ok());
    buildRow(4);
    loadView(MODEL_VIEWS[0]);
    const std::vector<std::uint32_t> before = byInstances();
    EXPECT_EQ(modelListValid, 0);
    EXPECT_FALSE(modelInstancesCurrent());
    for (std::uint32_t pixel : before)
        ASSERT_EQ(pixel, 0xBFBFBFu) << "only the background";
    setUpSceneGL();
    const std::vector<std::uint32_t> after = byInstances();
    EXPECT_TRUE(modelInstancesCurrent());
    EXPECT_EQ(differences(after, reference()), "0 pixels differ");
}

} // namespace
