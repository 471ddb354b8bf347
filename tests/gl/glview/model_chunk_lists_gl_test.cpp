// The model's display list in chunks on Mesa (off-screen): list 1 draws the same pixels as drawing every
// primitive directly, a selection or colour change recompiles the chunks it touches (and only those), and a
// block of chunks that does not fit the model or the context is compiled afresh.
#include <GL/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gl/support/osmesa_context.h"
#include "glview/model_chunk_lists.h"
#include "glview/picking.h"
#include "glview/scene_gl.h"
#include "model/model_list.h"
#include "model/quad.h"

namespace {

constexpr int kSize = 160;
constexpr int kSide = 46;                   // squares per row
constexpr int kCount = 2 * MODEL_CHUNK + 5; // three chunks, the last one short
static_assert(kSide * kSide >= kCount, "the grid holds the model");

Quad* square(int i) {
    Quad* q = new Quad(false);
    const double x0 = i % kSide + 0.1, y0 = i / kSide + 0.1;
    const double corners[4][2] = {{x0, y0}, {x0 + 0.8, y0}, {x0 + 0.8, y0 + 0.8}, {x0, y0 + 0.8}};
    for (int k = 0; k < 4; ++k)
        q->setVertex(k, corners[k][0], corners[k][1]);
    q->height = 0.2 + (i % 5) * 0.1;
    q->color = 0x102030L * (i % 7 + 1);
    return q;
}

class ModelChunks : public ::testing::Test {
protected:
    void SetUp() override {
        gl = std::make_unique<OsMesaContext>(kSize, kSize);
        ASSERT_TRUE(gl->Ok());
        prepareContext();
        for (int i = 0; i < kCount; ++i)
            prims.push_back(square(i));
        modelListValid = 0;
        helpShown = 0;
    }
    void TearDown() override {
        clearModel();
        selectedPrm = nullptr;
        modelListValid = 0;
    }
    // Scene state (unless told otherwise) and a parallel view of the whole grid, tilted so that the walls show.
    void prepareContext(bool sceneSetUp = true) {
        glViewport(0, 0, kSize, kSize);
        if (sceneSetUp) setUpSceneGL();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, kSide + 1, -1, kSide + 1, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslated(kSide / 2.0, kSide / 2.0, 0);
        glRotated(-25, 1, 0, 0);
        glTranslated(-kSide / 2.0, -kSide / 2.0, 0);
    }
    std::vector<std::uint32_t> fromList() {
        drawModelScene(4);
        return gl->Pixels();
    }
    // The same scene with every primitive drawn directly, no display list involved.
    std::vector<std::uint32_t> direct() {
        glClearColor(0.75f, 0.75f, 0.75f, 1.0f);
        glEnable(GL_LIGHTING); // as drawModelScene does
        glEnable(GL_LIGHT0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawModelGL();
        return gl->Pixels();
    }
    void select(Prm* p) {
        for (Prm* q : prims)
            q->selected = 0;
        selectedPrm = p;
        if (p) p->selected = 1;
    }
    std::unique_ptr<OsMesaContext> gl;
    std::vector<Prm*> prims;
};

TEST_F(ModelChunks, ListDrawsWhatDirectDrawingDraws) {
    // No selection, and the selection at either end of a chunk and in the short last one.
    for (int which : {-1, 0, MODEL_CHUNK - 1, MODEL_CHUNK, kCount - 1}) {
        select(which < 0 ? nullptr : prims[which]);
        modelListValid = 0;
        EXPECT_EQ(fromList(), direct()) << "selected " << which;
    }
    EXPECT_EQ(modelListValid, 1);
}

TEST_F(ModelChunks, SelectionMovingAcrossChunksRedrawsBothOfThem) {
    const double centre = 0.5;
    select(prims[3]); // chunk 0
    fromList();
    // A pick on the ground under a square of chunk 2: the old selection loses its edges, the new one has them.
    const int target = 2 * MODEL_CHUNK + 2;
    ASSERT_EQ(selectPrmAt(target % kSide + centre, target / kSide + centre), 1);
    ASSERT_EQ(selectedPrm, prims[target]);
    EXPECT_EQ(prims[3]->selected, 0);
    EXPECT_EQ(fromList(), direct());
}

TEST_F(ModelChunks, OnlyTheChunksNamedAreRecompiled) {
    fromList();
    prims[5]->color = 0xFF00FF;               // chunk 0: refreshed below
    prims[MODEL_CHUNK + 5]->color = 0x00FFFF; // chunk 1: left as compiled
    const std::vector<std::uint32_t> stale = fromList();
    refreshModelList(prims[5], nullptr);
    const std::vector<std::uint32_t> after = fromList();
    prims[MODEL_CHUNK + 5]->color = 0x102030L * ((MODEL_CHUNK + 5) % 7 + 1);
    EXPECT_NE(after, stale) << "chunk 0 shows the new colour";
    EXPECT_EQ(after, direct()) << "chunk 1 still shows the colour it was compiled with";
}

TEST_F(ModelChunks, ABlockThatNoLongerFitsIsCompiledAfresh) {
    fromList();
    // Another primitive at the back: the chunks no longer cover the model.
    prims.push_back(square(kCount));
    refreshModelList(prims.back(), nullptr);
    EXPECT_EQ(fromList(), direct());

    // A new context (the canvas recreated) knows none of the lists.
    gl.reset();
    gl = std::make_unique<OsMesaContext>(kSize, kSize);
    ASSERT_TRUE(gl->Ok());
    prepareContext();
    EXPECT_FALSE(recompileChunksOf(prims[0], nullptr));
    refreshModelList(prims[0], nullptr);
    EXPECT_EQ(modelListValid, 1);
    EXPECT_EQ(fromList(), direct());
}

} // namespace

TEST_F(ModelChunks, ListOneIsNeverTakenByTheChunks) {
    // A new context that has no lists at all (the model compiled before the scene was set up): the chunks'
    // block must not be given name 1, which list 1 itself then overwrites.
    gl.reset();
    gl = std::make_unique<OsMesaContext>(kSize, kSize);
    ASSERT_TRUE(gl->Ok());
    prepareContext(false);
    ASSERT_FALSE(glIsList(MODEL_LIST));
    modelListValid = 0;
    const std::vector<std::uint32_t> listed = fromList();
    EXPECT_EQ(listed, direct());
}
