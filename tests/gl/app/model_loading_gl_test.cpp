// Loading a model file into the model list and the view, on a view canvas drawn by Mesa: modelSize, the
// camera's box, the conic view from above, and what a failed or empty file leaves behind.
#include <cstdio>
#include <string>

#include "app/model_loading.h"
#include "gl/glview/view_canvas_rig.h"
#include "model/circ.h"
#include "model/prm.h"

namespace {

// A stream over the text, as the file dialog would give.
class TextFile {
public:
    explicit TextFile(const char* text) : stream_(std::tmpfile()) {
        std::fputs(text, stream_);
        std::rewind(stream_);
    }
    ~TextFile() { std::fclose(stream_); }
    FILE* get() const { return stream_; }

private:
    FILE* stream_;
};

class LoadModel : public ::testing::Test {
protected:
    void expectBox(float xmin, float xmax, float ymin, float ymax, float zmin, float zmax) {
        const AlgVector& low = rig.camera->GetBoxCorner(0);
        const AlgVector& high = rig.camera->GetBoxCorner(6);
        EXPECT_EQ(low, AlgVector(xmin, ymin, zmin));
        EXPECT_EQ(high, AlgVector(xmax, ymax, zmax));
    }
    ViewCanvasRig rig;
};

TEST_F(LoadModel, QuadrilateralSetsSizeBoxAndTheConicViewFromAbove) {
    new Circ(true); // an old model, deleted by the load
    selectedPrm = modelHead;
    modelListValid = 1;
    TextFile file("%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n%SET.HEIGHT 2\n%END\n");
    EXPECT_EQ(loadModel(file.get(), rig.canvas), 1);
    EXPECT_EQ(modelLength(), 1);
    EXPECT_EQ(modelHead->kind, PRM_QUAD);
    EXPECT_EQ(selectedPrm, nullptr);
    EXPECT_EQ(modelListValid, 0);
    EXPECT_EQ(modelSize, 4);
    expectBox(0, 4, 0, 3, 0, 4);
    EXPECT_TRUE(rig.camera->IsAutoFit());
    EXPECT_FALSE(rig.camera->IsOrtho());
    EXPECT_EQ(rig.camera->GetViewDir(), AlgVector(0, 0, -1));
    EXPECT_EQ(rig.currentHandler(), "ManipHandler");
    EXPECT_EQ(rig.swaps(), 0);
    rig.runIdle(); // the deferred redraw compiles the new list
    EXPECT_EQ(rig.swaps(), 1);
    EXPECT_EQ(modelListValid, 1);
}

TEST_F(LoadModel, CircleAndDefaultQuadrilateralGiveSizeTwo) {
    TextFile file("%CREATE.BACK 2\n%SET.GEOM 0 0 1\n%CREATE.BACK 1\n%END\n");
    EXPECT_EQ(loadModel(file.get(), rig.canvas), 1);
    EXPECT_EQ(modelLength(), 2);
    EXPECT_EQ(modelSize, 2);
}

TEST_F(LoadModel, EmptyFileLeavesNoModelAndTheCameraAlone) {
    new Circ(true);
    modelSize = 7;
    TextFile file("%END\n");
    EXPECT_EQ(loadModel(file.get(), rig.canvas), 1);
    EXPECT_EQ(modelHead, nullptr);
    EXPECT_EQ(modelSize, 50);
    EXPECT_FALSE(rig.camera->IsBoxSet());
    EXPECT_FALSE(rig.camera->IsAutoFit());
    rig.runIdle();
    EXPECT_EQ(rig.swaps(), 0) << "no redraw asked for";
}

TEST_F(LoadModel, ReaderFailureKeepsWhatWasMadeAndLeavesTheView) {
    TextFile good("%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n%END\n");
    ASSERT_EQ(loadModel(good.get(), rig.canvas), 1);
    TextFile bad("%CREATE.BACK 2\n%SET.GEOM 10 10 5\n%CREATE.FRONT 7\n%END\n");
    EXPECT_EQ(loadModel(bad.get(), rig.canvas), 0);
    EXPECT_EQ(modelLength(), 1); // the circle made before the bad creation
    EXPECT_EQ(modelHead->kind, PRM_CIRCLE);
    EXPECT_EQ(modelSize, 50);
    expectBox(0, 4, 0, 3, 0, 4); // the camera still has the first model's box
}

TEST_F(LoadModel, ModelThatCannotBeFittedFailsAndIsDeleted) {
    TextFile good("%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n%END\n");
    ASSERT_EQ(loadModel(good.get(), rig.canvas), 1);
    const char* const unfittable[] = {
        "%CREATE.BACK 1\n%SET.GEOM 0 0 1e20 0 1e20 1 0 1\n%END\n", // beyond what the camera can fit
        "%CREATE.BACK 2\n%SET.GEOM 5 5 0\n%END\n",                 // a point: no extent
    };
    for (const char* text : unfittable) {
        TextFile bad(text);
        EXPECT_EQ(loadModel(bad.get(), rig.canvas), 0) << text;
        EXPECT_EQ(modelHead, nullptr) << text;
        EXPECT_EQ(modelSize, 50) << text;
        expectBox(0, 4, 0, 3, 0, 4); // the view is left as it was
    }
}

} // namespace
