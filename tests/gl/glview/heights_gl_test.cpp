// The valuator's height factor on a view canvas drawn by Mesa: the clamp near both ends, the scale by
// modelSize, the recompiled display list and the immediate redraw, nothing without a selection, and the
// raised solid in the pictures after another pick.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gl/glview/view_canvas_rig.h"
#include "glview/picking.h"
#include "model/circ.h"
#include "model/prm.h"
#include "picture/model_picture.h"
#include "picture/picture_camera.h"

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

// Two solids side by side: the first raised by the valuator, then the second picked. A headless picture of
// the first's new top, after a picture of the whole model had made the cells, shows that top: the raised
// solid is not left out of the picture for its old height.
TEST(HeightFactorAndPictures, ARaisedSolidStaysInThePicturesAfterAnotherPick) {
    ViewCanvasRig rig;
    Circ* raised = new Circ(false);
    raised->cx = 0;
    raised->color = 0xFF0000;
    Circ* other = new Circ(false);
    other->cx = 10;
    other->color = 0x0000FF;
    modelSize = 20;
    std::vector<std::uint32_t> pixels(64 * 48);
    const double down[3] = {0.0, 0.0, -1.0};
    ASSERT_EQ(renderModelPicture(fitModelCamera(down, true, 30.0, 64, 48), 64, 48, pixels.data(), 1), 1);
    selectPrmAt(0, 0);
    ASSERT_EQ(selectedPrm, raised);
    setSelectedHeight(1.0, rig.canvas);
    selectPrmAt(10, 0);
    ASSERT_EQ(selectedPrm, other);
    // from above, close over the raised top: only it can be in view
    const double topMin[3] = {-1, -1, 19}, topMax[3] = {1, 1, 20};
    const SnapshotCamera camera = fitSnapshotCamera(topMin, topMax, down, true, 30.0, 64.0 / 48);
    ASSERT_EQ(renderModelPicture(camera, 64, 48, pixels.data(), 1), 1);
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p & 0xFFFF) == 0; }),
              300)
        << "the raised red top is in the picture";
}

} // namespace
