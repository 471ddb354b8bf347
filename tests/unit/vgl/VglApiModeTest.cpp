// The canvas API's default handler set and interaction modes, on a canvas without a window: which handler is
// current after creation and after each mode, and the modes that last one gesture.
#include <gtest/gtest.h>

#include "HandlerRig.h"
#include "vgl/handlers/VglNavigHandler.h"
#include "vgl/handlers/VglTransformCenter.h"
#include "vgl/handlers/VglTransitionHandler.h"
#include "vgl/handlers/VglZoomManipHandler.h"
#include "vgl/vgl_api.h"

namespace {

struct ApiRig : RigBase {
    ApiRig() { vgl_install_default_handlers(&canvas); }
    ~ApiRig() {
        VglHandler* owned[] = {find("ManipHandler"), find("ZoomManipHandler"), find("NavigHandler"),
                               find("VglCSelectionHandler"), find("TransitionHandler")};
        hub.RemoveAllHandlers();
        for (VglHandler* h : owned)
            delete h;
    }
    VglHandler* find(const char* name) { return vgl_find_handler(&canvas, name); }
    // The names of the active handlers, in list order.
    std::string active() {
        std::string names;
        for (auto* node = canvas.GetHandlers(); node; node = node->next)
            if (node->element->IsActive())
                names += std::string(names.empty() ? "" : " ") + node->element->GetClassName();
        return names;
    }
};

TEST(VglApi, DefaultSetInOrderWithManipulationCurrent) {
    ApiRig rig;
    std::string all;
    for (auto* node = rig.canvas.GetHandlers(); node; node = node->next)
        all += std::string(all.empty() ? "" : " ") + node->element->GetClassName();
    EXPECT_EQ(all, "ManipHandler ZoomManipHandler NavigHandler VglCSelectionHandler TransitionHandler");
    EXPECT_EQ(rig.active(), "ManipHandler TransitionHandler");
    auto* zoom = dynamic_cast<VglZoomManipHandler*>(rig.find("ZoomManipHandler"));
    ASSERT_NE(zoom, nullptr);
    auto* manip = dynamic_cast<VglTransformCenterUser*>(rig.find("ManipHandler"));
    ASSERT_NE(manip, nullptr);
    EXPECT_EQ(manip->GetSpecifier(), zoom);
    EXPECT_EQ(rig.find("NoSuchHandler"), nullptr);
    vgl_set_mode(&rig.canvas, VGL_MODE_MANIP); // already current: nothing
    EXPECT_EQ(rig.active(), "ManipHandler TransitionHandler");
}

TEST(VglApi, ModesMakeTheirHandlerCurrent) {
    struct Case {
        int mode;
        const char* active;
    };
    const Case cases[] = {
        {VGL_MODE_ZOOM, "ZoomManipHandler TransitionHandler"},
        {VGL_MODE_NAVIGATION, "NavigHandler TransitionHandler"},
        {VGL_MODE_SELECTION, "VglCSelectionHandler TransitionHandler"},
        {VGL_MODE_MANIP, "ManipHandler TransitionHandler"},
        {VGL_MODE_NONE, "TransitionHandler"},
        {7, "TransitionHandler"}, // unknown: nothing
        {-1, "TransitionHandler"},
    };
    ApiRig rig;
    for (const Case& c : cases) {
        vgl_set_mode(&rig.canvas, c.mode);
        EXPECT_EQ(rig.active(), c.active) << "mode " << c.mode;
    }
}

// Ctrl+Z from manipulation: zoom for one drag, applied before manipulation comes back.
TEST(VglApi, ZoomForOneGestureThenBack) {
    ApiRig rig;
    vgl_set_mode(&rig.canvas, VGL_MODE_ZOOM_ONCE);
    EXPECT_EQ(rig.active(), "ZoomManipHandler TransitionHandler");
    vgl_set_mode(&rig.canvas, VGL_MODE_ZOOM_ONCE); // again while zooming: nothing, not re-armed
    rig.drag(1, 0.25f, 0.25f, 0.75f, 0.75f);
    EXPECT_TRUE(rig.camera.IsZoomed());
    auto* zoom = dynamic_cast<VglZoomManipHandler*>(rig.find("ZoomManipHandler"));
    EXPECT_TRUE(zoom->IsCenterFixed()); // the centre was recomputed before the switch back
    EXPECT_EQ(rig.active(), "ManipHandler TransitionHandler");
    rig.drag(1, 0.25f, 0.25f, 0.75f, 0.75f); // manipulation again: turns, zooms nothing more
    EXPECT_FLOAT_EQ(rig.camera.GetZoom().scale, 2.0f);
}

TEST(VglApi, OneGestureFromNoHandlerLeavesNoneAfterwards) {
    ApiRig rig;
    vgl_set_mode(&rig.canvas, VGL_MODE_NONE);
    vgl_set_mode(&rig.canvas, VGL_MODE_MANIP_ONCE);
    EXPECT_EQ(rig.active(), "ManipHandler TransitionHandler");
    rig.drag(1, 0.5f, 0.5f, 0.6f, 0.5f);
    EXPECT_EQ(rig.active(), "TransitionHandler");
}

TEST(VglApi, LeavingNavigationShowsTheCursorAgain) {
    ApiRig rig;
    vgl_set_mode(&rig.canvas, VGL_MODE_NAVIGATION);
    rig.key(272, 1); // F12: mouse-look hides the cursor
    ASSERT_FALSE(rig.canvas.cursor.empty());
    EXPECT_FALSE(rig.canvas.cursor.back());
    vgl_set_mode(&rig.canvas, VGL_MODE_MANIP);
    EXPECT_TRUE(rig.canvas.cursor.back());
    EXPECT_EQ(rig.active(), "ManipHandler TransitionHandler");
}

TEST(VglApi, FitSwitchesAutoFitOnAndIgnoresZeros) {
    ApiRig rig;
    vgl_set_view_dir(&rig.canvas, 0, 1, 0);
    vgl_fit(&rig.canvas, 0, 0, 0, 0);
    EXPECT_TRUE(rig.camera.IsAutoFit());
    EXPECT_EQ(rig.camera.GetViewDir(), AlgVector(0, 1, 0));
    EXPECT_EQ(rig.camera.GetFitFactor(), 1.0f);
}

// The walk starts from the library's own 0.2 and 0.2; the speed set through the API is where '+' and '-'
// scale from, and the other handlers and the mode are left alone.
TEST(VglApi, WalkSpeedIsWhereTheSpeedKeysStartFrom) {
    ApiRig rig;
    auto* navig = dynamic_cast<VglNavigHandler*>(rig.find("NavigHandler"));
    ASSERT_NE(navig, nullptr);
    EXPECT_EQ(navig->GetMaxSpeed(), 0.2f);
    EXPECT_EQ(navig->GetAcceleration(), 0.2f);
    vgl_set_walk_speed(&rig.canvas, 5.0f, 2.5f);
    EXPECT_EQ(navig->GetMaxSpeed(), 5.0f);
    EXPECT_EQ(navig->GetAcceleration(), 2.5f);
    EXPECT_EQ(rig.active(), "ManipHandler TransitionHandler");
    vgl_set_mode(&rig.canvas, VGL_MODE_NAVIGATION);
    rig.key('+', 1);
    EXPECT_FLOAT_EQ(navig->GetMaxSpeed(), 5.0f * 1.2f);
    EXPECT_FLOAT_EQ(navig->GetAcceleration(), 2.5f * 1.2f);
    rig.key('-', 1);
    rig.key('i', 1);
    EXPECT_FLOAT_EQ(navig->GetMaxSpeed(), 5.0f / 1.2f);
}

} // namespace
