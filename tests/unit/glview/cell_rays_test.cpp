// Cells that cover a few pixels in a frame drawn while a button is held are drawn by one ray a pixel: which
// cells are, that the still frames keep their primitives, and that the coarse frame keeps to the still one
// of the same view, tile by tile, across views, after a height change and after the model is made again.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "model/model_list.h"
#include "model/circ.h"
#include "model/model_walk.h"
#include "picture/model_cells.h"
#include "unit/glview/grid_views.h"

namespace {

using namespace grid_views;

// The grid's views from half as far again: rays draw a cell only where it covers fewer pixels than it holds
// primitives, which the cells of this grid do from there in every view but the near one.
std::vector<View> fartherViews() {
    std::vector<View> views(std::begin(kViews), std::end(kViews));
    for (View& v : views)
        v.distance *= 1.5;
    return views;
}
const std::vector<View> kRayViews = fartherViews();

// The pixels the rays are cast through in the coarse frame of that view.
long rayPixels(Frame& frame, const View& v, const Prm* leftOut = nullptr) {
    frame.useView(v, true);
    awaitRayBins();
    std::vector<Prm*> prims;
    RayPass rays;
    EXPECT_TRUE(primitivesInView(frame.raster, leftOut, true, prims, &rays));
    return static_cast<long>(std::count(rays.mask.begin(), rays.mask.end(), 1));
}

// The pixels of a frame that are not the background.
long modelPixels(const Frame& f) {
    long shown = 0;
    for (int y = 0; y < Frame::kHeight; ++y)
        for (int x = 0; x < Frame::kWidth; ++x)
            shown += f.at(x, y) != PICTURE_BACKGROUND;
    return shown;
}

class CellRays : public ::testing::Test {
protected:
    void SetUp() override { buildGrid(); }
    void TearDown() override { clearModel(); }
};

TEST_F(CellRays, SmallCellsAreDrawnByRaysOnlyInCoarseFrames) {
    Frame frame;
    frame.useView(kRayViews[0], true);
    awaitRayBins();
    std::vector<Prm*> prims;
    RayPass rays;
    ASSERT_TRUE(primitivesInView(frame.raster, nullptr, true, prims, &rays));
    EXPECT_TRUE(prims.empty()) << "every cell is a few pixels across";
    EXPECT_GT(std::count(rays.mask.begin(), rays.mask.end(), 1), 3000);
    EXPECT_EQ(rays.zlo, 0.0);
    EXPECT_EQ(rays.zhi, 25.75);
    ASSERT_TRUE(primitivesInView(frame.raster, nullptr, true, prims));
    EXPECT_EQ(prims.size(), static_cast<std::size_t>(modelLength())) << "a still frame draws them all";

    // the cell of the primitive left out is drawn from its primitives, all but that one
    Prm* leftOut = modelHead->next->next;
    ASSERT_TRUE(primitivesInView(frame.raster, leftOut, true, prims, &rays));
    EXPECT_FALSE(prims.empty());
    EXPECT_LT(prims.size(), 1000u);
    EXPECT_EQ(std::count(prims.begin(), prims.end(), leftOut), 0);
}

TEST_F(CellRays, CoarseFramesKeepToTheStillOnesTileByTile) {
    for (const View& v : kRayViews) {
        SCOPED_TRACE(v.name);
        Frame still, coarse, probe;
        still.draw(v, false);
        coarse.draw(v, true);
        EXPECT_LE(coarse.worstTile(still), 24.0);
        if (&v == &kRayViews[kNear]) {
            EXPECT_EQ(rayPixels(probe, v), 0) << "near cells are drawn from their primitives";
            continue;
        }
        EXPECT_GT(rayPixels(probe, v), modelPixels(still) / 2) << "the rays draw most of the grid";
        // where a primitive is a pixel or more, the rays meet what the facets show: most pixels agree, not
        // only the tiles' means
        EXPECT_GE(coarse.closePixels(still), 0.9);
    }
}

// The pixels of a pure green (no red, no blue), however lit.
long greenPixels(const Frame& f) {
    long green = 0;
    for (int y = 0; y < Frame::kHeight; ++y)
        for (int x = 0; x < Frame::kWidth; ++x)
            green += (f.at(x, y) & 0xFF00FF) == 0 && f.at(x, y) != 0;
    return green;
}

// The primitive left out (the selected one, which OpenGL draws itself) is met by no ray, even from the
// cells around its own.
TEST_F(CellRays, RaysLeaveOutThePrimitiveLeftOut) {
    Prm* tower = nullptr;
    int k = 0;
    for (Prm& p : modelPrms()) {
        p.color = 0x808080; // grey, lit grey: no pixel of the model's but the tower's is green alone
        if (k++ == kSide / 2 * kSide + kSide / 2) tower = &p; // in the middle
    }
    ASSERT_EQ(tower->kind, PRM_CIRCLE);
    static_cast<Circ*>(tower)->radius = 20; // some pixels across, in front of the cells behind it
    tower->color = 0x00FF00;
    modelChanged();
    changePrmHeight(tower, 600);
    const View v = kViews[1];
    Frame with, without;
    with.draw(v, true);
    without.draw(v, true, tower);
    EXPECT_GT(greenPixels(with), 100);
    EXPECT_EQ(greenPixels(without), 0);
    EXPECT_GT(rayPixels(with, v, tower), 3000);
}

// A height changed in place (the valuator's, an undo's) reaches the rays: the coarse frame after it is
// the one of a model made with that height, and it keeps to the still frame.
TEST_F(CellRays, AHeightChangeReachesTheRays) {
    const View v = kViews[1];
    Frame before, after, fresh, still;
    before.draw(v, true);
    int k = 0;
    for (Prm& p : modelPrms())
        if (k++ % 3 == 0) changePrmHeight(&p, 40);
    after.draw(v, true);
    EXPECT_NE(after.pixels, before.pixels);
    still.draw(v, false);
    EXPECT_LE(after.worstTile(still), 24.0);
    modelChanged(); // everything made again from the model as it stands
    fresh.draw(v, true);
    EXPECT_EQ(after.pixels, fresh.pixels);
}

// Another model in place of the first (a reload): the rays find the new primitives, not the old ones.
TEST_F(CellRays, ANewModelReachesTheRays) {
    const View v = kViews[0];
    Frame first, second, still;
    first.draw(v, true);
    clearModel();
    buildGrid(0x205020);
    second.draw(v, true);
    still.draw(v, false);
    EXPECT_GT(second.worstTile(first), 24.0);
    EXPECT_LE(second.worstTile(still), 24.0);
}

// A cell holding a quadrilateral whose outline is not convex is drawn from its primitives.
TEST_F(CellRays, ACellWithAConcaveQuadrilateralIsDrawnFromItsPrimitives) {
    Frame frame;
    const long before = rayPixels(frame, kViews[0]);
    Quad* dart = new Quad(false);
    const double corners[4][2] = {{1000, 1000}, {1040, 1010}, {1010, 1010}, {1010, 1040}};
    for (int k = 0; k < 4; ++k)
        dart->setVertex(k, corners[k][0], corners[k][1]);
    dart->height = 40;
    dart->color = 0xFF0000;
    modelChanged();
    EXPECT_LT(rayPixels(frame, kViews[0]), before);
    Frame still, coarse;
    still.draw(kViews[0], false);
    coarse.draw(kViews[0], true);
    EXPECT_LE(coarse.worstTile(still), 24.0);
}

// Odd primitives among the grid's: below the ground, flat, of no size, wider than the bins reach, not a
// finite number. The coarse frame keeps to the still one around them (and nothing reads astray).
TEST_F(CellRays, OddPrimitivesKeepTheFramesTogether) {
    const double inf = HUGE_VAL, nan = std::nan("");
    const struct {
        double x, y, radius, height;
    } circles[] = {{505, 505, 4, -30},   {805, 805, 0, 10},    {1105, 1105, 4, 0},
                   {1405, 1405, 60, 20}, {1705, 1705, nan, 5}, {305, 1705, 4, inf}};
    for (const auto& c : circles) {
        Circ* p = new Circ(false);
        p->cx = c.x;
        p->cy = c.y;
        p->radius = c.radius;
        p->height = c.height;
        p->color = 0xC08040;
    }
    Quad* flat = new Quad(false);
    const double corners[4][2] = {{1600, 400}, {1640, 400}, {1640, 440}, {1600, 440}};
    for (int k = 0; k < 4; ++k)
        flat->setVertex(k, corners[k][0], corners[k][1]);
    flat->color = 0x4080C0; // height 0
    modelChanged();
    for (const View& v : kViews) {
        SCOPED_TRACE(v.name);
        Frame still, coarse;
        still.draw(v, false);
        coarse.draw(v, true);
        EXPECT_LE(coarse.worstTile(still), 24.0);
    }
}

} // namespace

// The bins the rays need are made on a thread of their own: a coarse frame before they are done is drawn
// from the primitives, whole, and the next one after they are done from the rays.
TEST_F(CellRays, NoFrameWaitsForTheBins) {
    Frame frame;
    frame.useView(kRayViews[0], true);
    std::vector<Prm*> prims;
    RayPass rays;
    ASSERT_TRUE(primitivesInView(frame.raster, nullptr, true, prims, &rays)); // starts them
    EXPECT_EQ(prims.size(), static_cast<std::size_t>(modelLength()));
    EXPECT_EQ(std::count(rays.mask.begin(), rays.mask.end(), 1), 0);
    awaitRayBins();
    ASSERT_TRUE(primitivesInView(frame.raster, nullptr, true, prims, &rays));
    EXPECT_TRUE(prims.empty());
    EXPECT_GT(std::count(rays.mask.begin(), rays.mask.end(), 1), 3000);
}

// The model changed while the bins are being made (begun after a still frame, as the viewer does): the
// coarse frame after it is the one of the model as it then stands, made from nothing.
TEST_F(CellRays, AModelChangedWhileTheBinsAreMadeIsDrawnAsItStands) {
    const struct {
        const char* name;
        void (*change)();
    } changes[] = {
        {"reloaded",
         [] {
             clearModel();
             buildGrid(0x205020);
         }},
        {"primitives deleted",
         [] {
             for (int k = 0; k < 500; ++k)
                 delete modelHead->next;
         }},
        {"heights changed",
         [] {
             int k = 0;
             for (Prm& p : modelPrms())
                 if (k++ % 3 == 0) changePrmHeight(&p, 40);
         }},
        {"a base moved", // as whoever moves one in place does: told before
         [] {
             modelChanged();
             for (Prm& p : modelPrms())
                 if (p.kind == PRM_CIRCLE) return void(static_cast<Circ&>(p).radius = 30);
         }},
    };
    const View v = kViews[1];
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        clearModel();
        buildGrid();
        Frame first, during, fresh;
        first.draw(v, false); // the cells made
        prepareRayBins();
        c.change();
        during.draw(v, true);
        modelChanged(); // everything made again from the model as it stands
        fresh.draw(v, true);
        EXPECT_EQ(during.pixels, fresh.pixels);
        EXPECT_GT(rayPixels(fresh, v), 3000);
    }
}
