// The valuator's height factor on a view canvas drawn by Mesa: the clamp near both ends, the scale by
// modelSize, the recompiled display list and the immediate redraw, and nothing without a selection.
#include <string>

#include "gl/glview/view_canvas_rig.h"
#include "glview/picking.h"
#include "model/circ.h"
#include "model/prm.h"

namespace {

struct HeightCase {
    const char* name;
    double value;
    double height; // with modelSize 20
};

class HeightFactor : public ::testing::TestWithParam<HeightCase> {
protected:
    ViewCanvasRig rig;
};

TEST_P(HeightFactor, SetsTheSelectionsHeightAndRedrawsAtOnce) {
    Circ* c = new Circ(false);
    c->height = 5;
    modelSize = 20;
    selectPrmAt(0, 0);
    ASSERT_EQ(selectedPrm, c);
    EXPECT_DOUBLE_EQ(selectedHeightRatio(), 0.25);
    modelListValid = 0;
    setSelectedHeight(GetParam().value, rig.canvas);
    EXPECT_DOUBLE_EQ(c->height, GetParam().height);
    EXPECT_EQ(modelListValid, 1) << "list 1 recompiled";
    EXPECT_EQ(rig.swaps(), 1) << "redrawn at once";
}

INSTANTIATE_TEST_SUITE_P(Values, HeightFactor,
                         ::testing::Values(HeightCase{"half", 0.5, 10}, HeightCase{"zero", 0, 0},
                                           HeightCase{"justBelowOneHundredth", 0.0099, 0},
                                           HeightCase{"oneHundredth", 0.01, 0.2},
                                           HeightCase{"ninetyNineHundredths", 0.99, 19.8},
                                           HeightCase{"justAboveNinetyNineHundredths", 0.9901, 20},
                                           HeightCase{"one", 1, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HeightFactorWithoutSelection, ChangesNothing) {
    ViewCanvasRig rig;
    Circ* c = new Circ(false);
    c->height = 5;
    setSelectedHeight(0.5, rig.canvas);
    EXPECT_EQ(c->height, 5);
    EXPECT_EQ(rig.swaps(), 0);
}

} // namespace
