// Loading a model file into the model list and the view, on a view canvas drawn by Mesa: modelSize, the
// camera's box, the conic view from above, and what a failed or empty file leaves behind.
#include <cstdio>
#include <string>

#include "gl/glview/view_canvas_rig.h"
#include "glview/model_loading.h"
#include "model/circ.h"
#include "model/prm.h"
#include "vgl/handlers/VglNavigHandler.h"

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
    VglNavigHandler* walk() {
        return dynamic_cast<VglNavigHandler*>(vgl_find_handler(rig.canvas, "NavigHandler"));
    }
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
    EXPECT_TRUE(loadModel(file.get(), rig.canvas).ok());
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
    EXPECT_TRUE(loadModel(file.get(), rig.canvas).ok());
    EXPECT_EQ(modelLength(), 2);
    EXPECT_EQ(modelSize, 2);
}

TEST_F(LoadModel, EmptyFileLeavesNoModelAndTheCameraAlone) {
    new Circ(true);
    modelSize = 7;
    TextFile file("%END\n");
    EXPECT_TRUE(loadModel(file.get(), rig.canvas).ok());
    EXPECT_EQ(modelHead, nullptr);
    EXPECT_EQ(modelSize, 50);
    EXPECT_FALSE(rig.camera->IsBoxSet());
    EXPECT_FALSE(rig.camera->IsAutoFit());
    rig.runIdle();
    EXPECT_EQ(rig.swaps(), 0) << "no redraw asked for";
}

TEST_F(LoadModel, ReaderFailureKeepsWhatWasMadeAndLeavesTheView) {
    TextFile good("%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n%END\n");
    ASSERT_TRUE(loadModel(good.get(), rig.canvas).ok());
    TextFile bad("%CREATE.BACK 2\n%SET.GEOM 10 10 5\n%CREATE.FRONT 7\n%END\n");
    EXPECT_FALSE(loadModel(bad.get(), rig.canvas).ok());
    EXPECT_EQ(modelLength(), 1); // the circle made before the bad creation
    EXPECT_EQ(modelHead->kind, PRM_CIRCLE);
    EXPECT_EQ(modelSize, 50);
    expectBox(0, 4, 0, 3, 0, 4); // the camera still has the first model's box
}

TEST_F(LoadModel, ModelThatCannotBeFittedFailsAndIsDeleted) {
    TextFile good("%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n%END\n");
    ASSERT_TRUE(loadModel(good.get(), rig.canvas).ok());
    const char* const unfittable[] = {
        "%CREATE.BACK 1\n%SET.GEOM 0 0 1e20 0 1e20 1 0 1\n%END\n", // beyond what the camera can fit
        "%CREATE.BACK 2\n%SET.GEOM 5 5 0\n%END\n",                 // a point: no extent
    };
    for (const char* text : unfittable) {
        TextFile bad(text);
        EXPECT_FALSE(loadModel(bad.get(), rig.canvas).ok()) << text;
        EXPECT_EQ(modelHead, nullptr) << text;
        EXPECT_EQ(modelSize, 50) << text;
        expectBox(0, 4, 0, 3, 0, 4); // the view is left as it was
    }
}

// From the view a model opens in, the walk reaches the middle of its box in about 4.5 s: top speed is the
// eye's distance over 4 s, reached in a second. A model 40 by 10, its box 40 high: the box's sphere, of radius
// sqrt(40^2 + 10^2 + 40^2) / 2 / 1.3 = 22.09 (fit factor 1.3), fills the 10 degree view from 22.09 / sin 5 =
// 253.5 units, so 63.4 units per second. '+' scales from there; only the next model that loads sets it again,
// not a failed one. A circle of radius 0.5: 0.866 / 1.3 / sin 5 / 4 = 1.911.
TEST_F(LoadModel, WalkSpeedFollowsTheViewDistance) {
    ASSERT_NE(walk(), nullptr);
    TextFile wide("%CREATE.BACK 1\n%SET.GEOM 0 0 40 0 40 10 0 10\n%END\n");
    ASSERT_TRUE(loadModel(wide.get(), rig.canvas).ok());
    EXPECT_NEAR(walk()->GetMaxSpeed(), 63.38f, 0.01f);
    EXPECT_FLOAT_EQ(walk()->GetAcceleration(), walk()->GetMaxSpeed());
    const float top = walk()->GetMaxSpeed();
    walk()->MultiplySpeed(1.2f); // '+'
    TextFile bad("%CREATE.BACK 1\n%SET.GEOM 0 0 400 0 400 1 0 1\n%CREATE.FRONT 7\n%END\n");
    EXPECT_FALSE(loadModel(bad.get(), rig.canvas).ok());
    EXPECT_FLOAT_EQ(walk()->GetMaxSpeed(), top * 1.2f);
    TextFile same("%CREATE.BACK 1\n%SET.GEOM 0 0 40 0 40 10 0 10\n%SET.HEIGHT 3\n%END\n");
    ASSERT_TRUE(reloadModel(same.get()).ok());
    EXPECT_FLOAT_EQ(walk()->GetMaxSpeed(), top * 1.2f) << "a reload keeps the speed as '+' left it";
    TextFile small("%CREATE.BACK 2\n%SET.GEOM 0 0 0.5\n%END\n");
    ASSERT_TRUE(loadModel(small.get(), rig.canvas).ok());
    EXPECT_NEAR(walk()->GetMaxSpeed(), 1.911f, 0.001f);
    EXPECT_FLOAT_EQ(walk()->GetAcceleration(), walk()->GetMaxSpeed());
}

// The one-line text of a failed load, as prizma-render prints it and the viewer's status line shows it: the
// place of the failing command's "%" when the reader stopped at one, the file name alone otherwise.
TEST_F(LoadModel, FaultTextNamesTheFailingCommandsPlace) {
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"BadKindOnLineThree", "%CREATE.BACK 1\n\n  %CREATE.FRONT 7\n%END\n",
         "m.prz:3:3: CREATE.FRONT needs the kind 1 (quadrilateral) or 2 (circle)"},
        {"BadOperandAfterOthersOnALine", "%CREATE.BACK 2 %SET.GEOM 1 2 x\n%END\n",
         "m.prz:1:16: SET.GEOM: a circle needs three finite numbers, the radius not negative"},
        {"EndMissingHasNoPlace", "%CREATE.BACK 1\n", "m.prz: the file ends before %END"},
        {"UnfittableHasNoPlace", "%CREATE.BACK 2\n%SET.GEOM 5 5 0\n%END\n",
         "m.prz: the model has no extent: its primitives lie on one point, or too close together to be told "
         "apart at their distance from the origin"},
    };
    for (const Case& c : cases) {
        TextFile file(c.text);
        const ModelFault fault = loadModel(file.get(), rig.canvas);
        EXPECT_EQ(fault.kind, ModelFaultKind::Data) << c.name;
        EXPECT_EQ(modelFaultText("m.prz", fault), c.expected) << c.name;
    }
    TextFile good("%CREATE.BACK 1\n%END\n");
    const ModelFault fault = loadModel(good.get(), rig.canvas);
    EXPECT_TRUE(fault.ok());
    EXPECT_EQ(fault.reason, "") << "a success leaves no fault";
}

} // namespace
