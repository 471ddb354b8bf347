// The zoom handlers driven through a hub: box zooms (plain and centred), thin boxes, sliding and scaling the
// zoomed region, the history, and the transform centre the zoom-with-centre handler keeps. No GL context
// here, so the centre finder sees nothing (the GL tests cover the picked centre).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "HandlerRig.h"
#include "vgl/handlers/VglManipHandler.h"
#include "vgl/handlers/VglZoomManipHandler.h"

namespace {

void expectZoom(VglCamera& camera, float scale, float cx, float cy, const std::string& what) {
    const VglCamera::ZoomData e = camera.GetZoom();
    EXPECT_NEAR(e.scale, scale, 1e-5) << what;
    EXPECT_NEAR(e.cx, cx, 1e-5) << what;
    EXPECT_NEAR(e.cy, cy, 1e-5) << what;
}

// A left drag from (x0, y0) to (x1, y1), with the band following the pointer.
template <class R>
void boxDrag(R& rig, float x0, float y0, float x1, float y1, int ctrl = 0) {
    rig.press(1, x0, y0, ctrl);
    rig.move(x1, y1, ctrl);
    rig.release(1, x1, y1);
}

TEST(VglZoomHandler, BoxZoomEntries) {
    struct Case {
        const char* name;
        int ctrl;
        float x0, y0, x1, y1;
        float scale, cx, cy; // the new zoom entry; cx, cy offsets from the full window's centre
    };
    const Case cases[] = {
        // 0.5 wide, 0.25 high, centred: the larger side doubles the magnification, the centre stays.
        {"centred box", 0, 0.25f, 0.375f, 0.75f, 0.625f, 2.0f, 0.0f, 0.0f},
        // Dragged up and left: the same box.
        {"dragged backwards", 0, 0.75f, 0.625f, 0.25f, 0.375f, 2.0f, 0.0f, 0.0f},
        // Ctrl: press (0.4, 0.4), release (0.5, 0.6) gives (0.3, 0.2)-(0.5, 0.6): 0.2 x 0.4, x 2.5 about
        // (0.4, 0.4), a tenth left of and below the middle.
        {"centred on the press point", 1, 0.4f, 0.4f, 0.5f, 0.6f, 2.5f, -0.1f, -0.1f},
        // A quarter-size box in the top right corner.
        {"corner box", 0, 0.75f, 0.75f, 1.0f, 1.0f, 4.0f, 0.375f, 0.375f},
    };
    for (const Case& c : cases) {
        Rig<VglZoomHandler> rig;
        boxDrag(rig, c.x0, c.y0, c.x1, c.y1, c.ctrl);
        expectZoom(rig.camera, c.scale, c.cx, c.cy, c.name);
        EXPECT_TRUE(rig.handler.IsZoomed()) << c.name;
        EXPECT_FALSE(rig.handler.GetWindow().IsActive()) << c.name;
        EXPECT_EQ(rig.redraws, 2) << c.name; // the band's motion and the zoom
    }
}

TEST(VglZoomHandler, ABandFollowsThePointerWhileTheButtonIsDown) {
    Rig<VglZoomHandler> rig;
    rig.press(1, 0.4f, 0.4f, 1);
    rig.move(0.5f, 0.6f, 1);
    ASSERT_TRUE(rig.handler.GetWindow().IsActive());
    float x0, y0, x1, y1;
    rig.handler.GetWindow().GetBox(&x0, &y0, &x1, &y1);
    EXPECT_FLOAT_EQ(x0, 0.3f); // centred: the mirror image of the pointer about the press point
    EXPECT_FLOAT_EQ(y0, 0.2f);
    EXPECT_FLOAT_EQ(x1, 0.5f);
    EXPECT_FLOAT_EQ(y1, 0.6f);
    EXPECT_FALSE(rig.handler.IsZoomed()); // nothing zooms before the release
}

// A box with no area zooms nothing. A click drew no band and asks for nothing; a drag drew one, so it asks
// for one redraw to take the band away.
TEST(VglZoomHandler, ThinBoxesZoomNothing) {
    struct Case {
        const char* name;
        bool moves;
        float x1, y1;
        int redraws;
    };
    const Case cases[] = {
        {"click without motion", false, 0.5f, 0.5f, 0},
        {"zero height", true, 0.8f, 0.5f, 2},
        {"zero width", true, 0.5f, 0.9f, 2},
        {"thinner than 0.00001", true, 0.8f, 0.500005f, 2},
    };
    for (const Case& c : cases) {
        Rig<VglZoomHandler> rig;
        rig.press(1, 0.5f, 0.5f);
        if (c.moves) rig.move(c.x1, c.y1);
        rig.release(1, c.x1, c.y1);
        EXPECT_FALSE(rig.handler.IsZoomed()) << c.name;
        EXPECT_EQ(rig.redraws, c.redraws) << c.name;
    }
}

TEST(VglZoomHandler, MiddleDragSlidesTheRegionWithThePointer) {
    Rig<VglZoomHandler> rig;
    boxDrag(rig, 0.25f, 0.25f, 0.75f, 0.75f); // x 2 about the middle
    rig.press(2, 0.5f, 0.5f);
    rig.move(0.6f, 0.4f);
    expectZoom(rig.camera, 2.0f, -0.05f, 0.05f, "against the motion, divided by the magnification");
    // Ctrl: the first clear motion is horizontal, so the vertical part of later motions is dropped.
    rig.move(0.7f, 0.41f, 1);
    rig.move(0.7f, 0.9f, 1);
    expectZoom(rig.camera, 2.0f, -0.1f, 0.05f, "locked horizontal");
    rig.release(2, 0.7f, 0.9f);
    rig.press(2, 0.7f, 0.9f, 1); // the next drag chooses afresh
    rig.move(0.7f, 0.8f, 1);
    expectZoom(rig.camera, 2.0f, -0.1f, 0.1f, "locked vertical");
}

TEST(VglZoomHandler, CtrlRightDragScalesTheMagnification) {
    Rig<VglZoomHandler> rig;
    rig.press(3, 0.5f, 0.5f, 1);
    rig.move(0.5f, 0.75f, 1);
    expectZoom(rig.camera, 1.25f, 0.0f, 0.0f, "up enlarges");
    rig.move(0.25f, 0.75f, 1);
    expectZoom(rig.camera, 1.0f, 0.0f, 0.0f, "left undoes it");
    rig.release(3, 0.25f, 0.75f);
    EXPECT_EQ(rig.camera.CanZoomBack(), false); // a Ctrl+right release is not a history step
}

TEST(VglZoomHandler, RightClicksStepThroughTheHistory) {
    Rig<VglZoomHandler> rig;
    rig.press(3, 0.5f, 0.5f);
    rig.release(3, 0.5f, 0.5f);
    EXPECT_EQ(rig.redraws, 0); // the plain view has no previous entry: nothing to redraw

    boxDrag(rig, 0.25f, 0.25f, 0.75f, 0.75f); // x 2
    boxDrag(rig, 0.25f, 0.25f, 0.75f, 0.75f); // x 4
    rig.press(3, 0.5f, 0.5f);
    rig.release(3, 0.5f, 0.5f);
    expectZoom(rig.camera, 2.0f, 0, 0, "back");
    rig.press(3, 0.5f, 0.5f, 0, 1);
    rig.release(3, 0.5f, 0.5f);
    expectZoom(rig.camera, 4.0f, 0, 0, "Shift: forward");
    rig.press(3, 0.5f, 0.5f);
    rig.release(3, 0.5f, 0.5f);
    boxDrag(rig, 0.5f, 0.5f, 1.0f, 1.0f); // a new zoom discards the forward entry
    expectZoom(rig.camera, 4.0f, 0.125f, 0.125f, "new branch");
    const int before = rig.redraws;
    rig.press(3, 0.5f, 0.5f, 0, 1);
    rig.release(3, 0.5f, 0.5f);
    expectZoom(rig.camera, 4.0f, 0.125f, 0.125f, "nothing forward any more");
    EXPECT_EQ(rig.redraws, before);
}

TEST(VglZoomHandler, WithoutACameraEveryEventIsIgnored) {
    Rig<VglZoomHandler> rig;
    rig.canvas.SetCamera(nullptr);
    boxDrag(rig, 0.25f, 0.25f, 0.75f, 0.75f);
    rig.press(2, 0.5f, 0.5f);
    rig.move(0.6f, 0.6f);
    EXPECT_EQ(rig.redraws, 0);
    EXPECT_FALSE(rig.handler.GetWindow().IsActive());
}

TEST(VglWindow, SetAnimatedOnlyReportsItsDeprecation) {
    Rig<VglZoomHandler> rig;
    testing::internal::CaptureStdout();
    rig.handler.GetWindow().SetAnimated(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "VGL: VglWindow::SetAnimated was deprecated (src/vgl/utils/window:19).\n");
    EXPECT_FALSE(rig.handler.GetWindow().IsActive());
}

// ---- The zoom-with-centre handler --------------------------------------------------------------------------

struct CentreRig : RigBase {
    CentreRig() {
        camera.SetBox(0, 2, 0, 4, -6, -4); // centre (1, 2, -5)
        hub.AddHandler(&manip);
        hub.AddHandler(&zoom);
    }
    ~CentreRig() { hub.RemoveAllHandlers(); }
    AlgVector centre() {
        AlgVector c;
        zoom.GetCenter(&c.x, &c.y, &c.z);
        return c;
    }

    VglManipHandler manip{&canvas};
    VglZoomManipHandler zoom{&canvas, &manip};
};

TEST(VglZoomManipHandler, BecomesTheManipulationHandlersSpecifier) {
    CentreRig rig;
    EXPECT_EQ(rig.manip.GetSpecifier(), &rig.zoom);
    EXPECT_FALSE(rig.manip.OwnsSpecifier());
    EXPECT_STREQ(rig.zoom.GetClassName(), "ZoomManipHandler");
    VglZoomManipHandler alone(&rig.canvas, nullptr); // no user: nothing to attach to
    EXPECT_EQ(rig.manip.GetSpecifier(), &rig.zoom);
}

TEST(VglZoomManipHandler, CentreFollowsTheBoxUntilTheFirstUpdate) {
    CentreRig rig;
    EXPECT_EQ(rig.centre(), AlgVector(1, 2, -5));
    rig.camera.SetBox(0, 4, 0, 4, 0, 4);
    EXPECT_EQ(rig.centre(), AlgVector(2, 2, 2)); // live
    EXPECT_EQ(rig.zoom.UpdateCenter(), 1);
    rig.camera.SetBox(0, 2, 0, 2, 0, 2);
    EXPECT_EQ(rig.centre(), AlgVector(2, 2, 2)); // frozen
    rig.zoom.SetCenter(7, 8, 9);
    EXPECT_EQ(rig.centre(), AlgVector(7, 8, 9));
}

// Unzoomed, an update takes the scene box's centre even after the model was turned.
TEST(VglZoomManipHandler, UnzoomedUpdateTakesTheBoxCentre) {
    CentreRig rig;
    rig.zoom.SetCenter(7, 8, 9);
    rig.manip.Deactivate();
    rig.zoom.Deactivate();
    rig.manip.Activate();
    rig.drag(1, 0.5f, 0.5f, 0.9f, 0.7f);
    EXPECT_EQ(rig.zoom.UpdateCenter(), 1);
    EXPECT_EQ(rig.centre(), AlgVector(1, 2, -5));
}

// Which gestures end with a new centre: the centre is set by hand first, so an update shows as the box
// centre coming back (the view is never left zoomed here, so the update takes the box centre).
TEST(VglZoomManipHandler, GesturesThatRecomputeTheCentre) {
    struct Case {
        const char* name;
        int button, ctrl, shift;
        bool updates;
    };
    const Case cases[] = {
        {"left click (a box too small to zoom)", 1, 0, 0, true},
        {"middle click", 2, 0, 0, true},
        {"Ctrl + right click", 3, 1, 0, true},
        {"right click on the plain view", 3, 0, 0, true}, // through ZoomBack, even though it did not step
        {"Shift + right click", 3, 0, 1, true},           // through ZoomForward
    };
    for (const Case& c : cases) {
        CentreRig rig;
        rig.manip.Deactivate();
        rig.zoom.SetCenter(7, 8, 9);
        rig.press(c.button, 0.5f, 0.5f, c.ctrl, c.shift);
        EXPECT_EQ(rig.centre(), AlgVector(7, 8, 9)) << c.name << ": never during a gesture";
        rig.release(c.button, 0.5f, 0.5f);
        EXPECT_EQ(rig.centre(), c.updates ? AlgVector(1, 2, -5) : AlgVector(7, 8, 9)) << c.name;
    }
}

// Zoomed, the centre comes from what is seen around the middle; with no GL context nothing is, so the
// previous centre stays, frozen.
TEST(VglZoomManipHandler, ZoomedWithNothingSeenKeepsThePreviousCentre) {
    CentreRig rig;
    rig.manip.Deactivate();
    boxDrag(rig, 0.25f, 0.25f, 0.75f, 0.75f);
    EXPECT_TRUE(rig.zoom.IsCenterFixed());
    EXPECT_EQ(rig.centre(), AlgVector(0, 0, 0)); // never set: the initial value
    EXPECT_EQ(rig.zoom.UpdateCenter(), 0);
    rig.camera.SetBox(0, 4, 0, 4, 0, 4);
    EXPECT_EQ(rig.centre(), AlgVector(0, 0, 0));
}

} // namespace
