// The view library's canvas on a real toolkit GL canvas (run under Xvfb): the canvas before mapping, the
// toolkit's idle action following the idle tasks, destruction with work still queued, the pointer warp, the
// cursor and the stereo answer. Input events are driven for real by the demo's end-to-end script.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "e2e/support/tk_spin.h"
#include "toolkit/tk_callbacks.h"
#include "toolkit/toolkit.h"
#include "unit/vgl/VglRecorders.h"
#include "vgl/VglCamera.h"
#include "vgl/VglIupCanvas.h"
#include "vgl/VglIupNotifier.h"

namespace {

const char* const kUnmapped = "VGLIUP: Using IupGLCanvas before mapping it's dialog.\n";

int redraws = 0;
int reshapes = 0;
bool contextWasCurrent = false;

void countRedraw(void* data) {
    ++redraws;
    contextWasCurrent = static_cast<VglIupCanvas*>(data)->IsContextCurrent();
}

void countReshape(int, int, void*) {
    ++reshapes;
}

bool idleActionSet() {
    return tkFindCallback("IDLE_ACTION") != nullptr;
}

class VglIupDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(tkOpen(nullptr, nullptr), 0) << "no display: run under xvfb-run";
    }
    void SetUp() override { redraws = reshapes = 0; }
    void TearDown() override {
        delete canvas;
        canvas = nullptr;
        tkClose();
    }

    // A dialog holding one 101 x 51 GL canvas "gl" (not mapped).
    TkElement* load(const char* extra = "") {
        const std::string text = std::string("d = dialog { TITLE = \"Vgl probe\" vbox {\n"
                                             "  gl = glcanvas { BUFFER = DOUBLE RASTERSIZE = 101x51 ") +
                                 extra + " } } }";
        EXPECT_EQ(tkLoadBuffer(text.c_str()), nullptr);
        return tkGetHandle("gl");
    }

    // The canvas on a shown dialog at (200, 100), once the toolkit has reported its size.
    void showCanvas() {
        TkElement* gl = load();
        canvas = new VglIupCanvas(gl, &camera);
        canvas->SetReshapeFunc(countReshape, nullptr);
        canvas->SetRedrawFunc(countRedraw, canvas);
        tkShowXY(tkGetHandle("d"), 200, 100);
        spinUntil([] { return reshapes > 0 && redraws > 0; });
        ASSERT_GT(reshapes, 0);
        ASSERT_STREQ(tkGetAttribute(gl, "DRAWSIZE"), "101x51");
    }

    VglCamera camera;
    VglIupCanvas* canvas = nullptr;
};

TEST_F(VglIupDisplay, BeforeMappingTheCanvasSaysSoDrawsNothingAndDropsInput) {
    TkElement* gl = load();
    canvas = new VglIupCanvas(gl, &camera);
    canvas->SetRedrawFunc(countRedraw, canvas);
    EventLog log;
    RecordingHandler handler(&log, "H");
    canvas->AddHandler(&handler, -1);
    log.clear();

    testing::internal::CaptureStdout();
    canvas->Redraw();
    const int width = canvas->GetWidth();
    const int height = canvas->GetHeight();
    char status[] = "       ";
    tkCall<TkButtonCb>(gl, "BUTTON_CB", '1', 1, 10, 10, status);
    tkCall<TkMotionCb>(gl, "MOTION_CB", 20, 20, status);
    tkCall<TkWheelCb>(gl, "WHEEL_CB", 1.0f, 20, 20, status);
    std::fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(out, std::string(kUnmapped) + kUnmapped + kUnmapped);
    EXPECT_EQ(log, EventLog{}); // positions cannot be normalised: input is dropped
    canvas->RemoveHandler(&handler);
}

TEST_F(VglIupDisplay, ConstructionBindsTheCallbacksByName) {
    TkElement* gl = load();
    canvas = new VglIupCanvas(gl, &camera);
    const char* const expected[][2] = {
        {"ACTION", "vgl_redraw_cb"},          {"RESIZE_CB", "vgl_resize_cb"},
        {"KILLFOCUS_CB", "vgl_killfocus_cb"}, {"BUTTON_CB", "vgl_button"},
        {"MOTION_CB", "vgl_motion"},          {"KEYPRESS_CB", "vgl_keyboard"},
        {"ENTERWINDOW_CB", "vgl_enter"},      {"LEAVEWINDOW_CB", "vgl_leave"},
        {"WHEEL_CB", "vgl_wheel_cb"},
    };
    for (const auto& pair : expected) {
        EXPECT_STREQ(tkGetAttribute(gl, pair[0]), pair[1]);
        EXPECT_NE(tkFindCallback(pair[1]), nullptr) << pair[1];
    }
    EXPECT_EQ(VglIupCanvas::FromElement(gl), canvas);
}

TEST_F(VglIupDisplay, ShownCanvasRedrawsWithItsContextAndFollowsItsSize) {
    showCanvas();
    EXPECT_EQ(canvas->GetWidth(), 101);
    EXPECT_EQ(canvas->GetHeight(), 51);
    EXPECT_FLOAT_EQ(camera.GetAspect(), 101.0f / 51.0f); // the size change reached the camera
    redraws = 0;
    testing::internal::CaptureStdout();
    canvas->Redraw();
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), ""); // GLEW initialised without complaint
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(contextWasCurrent);
    EXPECT_FALSE(canvas->IsStereoCapable());
}

TEST_F(VglIupDisplay, ToolkitCallbacksReachTheCanvasAndItsHub) {
    showCanvas();
    TkElement* gl = tkGetHandle("gl");
    reshapes = 0;
    tkCall<TkSizeCb>(gl, "RESIZE_CB", 80, 20); // the size the toolkit reports wins over the drawing area
    EXPECT_EQ(reshapes, 1);
    EXPECT_EQ(canvas->GetWidth(), 80);
    EXPECT_EQ(canvas->GetHeight(), 20);
    EXPECT_FLOAT_EQ(camera.GetAspect(), 4.0f);

    VglNotifier* hub = canvas->GetNotifier();
    tkCall<TkSizeCb>(gl, "KEYPRESS_CB", 'a', 1);
    EXPECT_TRUE(hub->GetKeyState('a'));
    tkCall<TkActionCb>(gl, "KILLFOCUS_CB"); // losing the focus forgets the keys held
    EXPECT_FALSE(hub->GetKeyState('a'));

    EventLog log;
    RecordingHandler handler(&log, "H");
    canvas->AddHandler(&handler, -1);
    log.clear();
    char status[] = "SC1    ";
    tkCall<TkButtonCb>(gl, "BUTTON_CB", '4', 1, 50, 25,
                       status); // no such button: reported as 0, not dispatched
    tkCall<TkButtonCb>(gl, "BUTTON_CB", '1', 1, 50, 25, status);
    EXPECT_TRUE(hub->GetShiftDown());
    EXPECT_TRUE(hub->GetCtrlDown());
    tkCall<TkWheelCb>(gl, "WHEEL_CB", -2.0f, 100, 0, status);
    tkCall<TkActionCb>(gl, "LEAVEWINDOW_CB");
    EXPECT_EQ(log, (EventLog{"H:OnMouseButton(1,1,0.5,0.5)", "H:OnWheel(-2,1,1)", "H:OnEnterLeave(0)"}));
    canvas->RemoveHandler(&handler);
}

// A repeating task that counts its runs and, at the third, removes itself and ends the main loop.
struct Repeater {
    VglIupCanvas* canvas;
    int runs = 0;
    static void Run(void* data) {
        auto* self = static_cast<Repeater*>(data);
        if (++self->runs < 3) return;
        self->canvas->RemoveIdle(Run, self);
        tkRequestLeave();
    }
};

TEST_F(VglIupDisplay, IdleActionIsOnExactlyWhileTasksExist) {
    showCanvas();
    ASSERT_EQ(VglIupNotifier::GetIdleTaskCount(), 0);
    EXPECT_FALSE(idleActionSet());

    Repeater repeater{canvas};
    EXPECT_TRUE(canvas->AddIdle(Repeater::Run, &repeater, VGL_IDLE_REPEAT));
    EXPECT_EQ(VglIupNotifier::GetIdleTaskCount(), 1);
    EXPECT_TRUE(idleActionSet());
    EXPECT_FALSE(canvas->AddIdle(Repeater::Run, &repeater, VGL_IDLE_REPEAT)); // merged: no second task
    canvas->PostRedraw();
    canvas->PostRedraw(); // merged with the first request
    EXPECT_EQ(VglIupNotifier::GetIdleTaskCount(), 2);

    redraws = 0;
    tkMainLoop(); // the toolkit's idle action runs the tasks; the repeater ends the loop at its third run
    EXPECT_EQ(repeater.runs, 3);
    EXPECT_EQ(redraws, 1);
    // The repeater's removal takes effect at the end of the pass that made it.
    EXPECT_EQ(VglIupNotifier::GetIdleTaskCount(), 0);
    EXPECT_FALSE(idleActionSet());
}

TEST_F(VglIupDisplay, TwoCanvasesShareTheIdleCount) {
    showCanvas();
    ASSERT_EQ(tkLoadBuffer("d2 = dialog { vbox { gl2 = glcanvas { RASTERSIZE = 20x20 } } }"), nullptr);
    VglCamera otherCamera;
    auto* other = new VglIupCanvas(tkGetHandle("gl2"), &otherCamera);
    canvas->PostRedraw();
    other->PostRedraw();
    EXPECT_EQ(VglIupNotifier::GetIdleTaskCount(), 2);
    delete other; // its task goes with it; the first canvas's keeps the idle action on
    EXPECT_EQ(VglIupNotifier::GetIdleTaskCount(), 1);
    EXPECT_TRUE(idleActionSet());
    VglNotifier::RunAllIdle();
    EXPECT_EQ(VglIupNotifier::GetIdleTaskCount(), 0);
    EXPECT_FALSE(idleActionSet());
}

// The canvas goes while a redraw and a repeating task are queued and pointer events wait in the X queue:
// nothing it left behind may reach it (AddressSanitizer watches), and the toolkit's idle action is off.
TEST_F(VglIupDisplay, DestroyedCanvasLeavesNothingThatReachesIt) {
    showCanvas();
    TkElement* gl = tkGetHandle("gl");
    EventLog log;
    RecordingHandler handler(&log, "H");
    canvas->AddHandler(&handler, -1);
    Repeater repeater{canvas};
    canvas->AddIdle(Repeater::Run, &repeater, VGL_IDLE_REPEAT);
    canvas->PostRedraw();
    tkSetGlobal("CURSORPOS", "250x120"); // into the canvas: enter and motion events are queued
    tkSetGlobal("CURSORPOS", "260x125");

    delete canvas;
    canvas = nullptr;
    EXPECT_EQ(VglIupNotifier::GetIdleTaskCount(), 0);
    EXPECT_FALSE(idleActionSet());
    EXPECT_EQ(VglIupCanvas::FromElement(gl), nullptr);
    EXPECT_EQ(handler.GetNotifier(), nullptr); // detached, not deleted
    log.clear();

    redraws = reshapes = 0;
    spinRuns(30); // the queued X events are delivered to the element's callbacks
    char status[] = "S      ";
    tkCall<TkButtonCb>(gl, "BUTTON_CB", '1', 1, 10, 10, status);
    tkCall<TkSizeCb>(gl, "KEYPRESS_CB", 'a', 1);
    tkCall<TkSizeCb>(gl, "RESIZE_CB", 50, 50);
    tkCall<TkActionCb>(gl, "ACTION");
    tkCall<TkActionCb>(gl, "KILLFOCUS_CB");
    EXPECT_EQ(log, EventLog{});
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(reshapes, 0);
    EXPECT_EQ(repeater.runs, 0);
}

TEST_F(VglIupDisplay, WarpMovesThePointerAndBecomesTheNextPreviousPosition) {
    showCanvas();
    TkElement* gl = tkGetHandle("gl");
    const int left = tkGetInt(gl, "X"), top = tkGetInt(gl, "Y");
    struct Case {
        float x, y;
        int px, py; // pixel from the bottom-left corner
    };
    // 101 x 51: int(101 · 0.25) = 25, int(51 · 0.75) = 38; 1.0 would be one past the edge and is clamped
    const Case cases[] = {
        {0.25f, 0.75f, 25, 38}, {0.0f, 0.0f, 0, 0}, {1.0f, 1.0f, 100, 50}, {0.5f, 0.5f, 50, 25}};
    VglNotifier* hub = canvas->GetNotifier();
    for (const Case& c : cases) {
        canvas->WarpPointer(c.x, c.y);
        const std::string expected = std::to_string(left + c.px) + "x" + std::to_string(top + 51 - c.py - 1);
        EXPECT_EQ(tkGetGlobal("CURSORPOS"), expected) << c.x << "," << c.y;
        VglNotifier::DeliverMotion(gl, 0.9f, 0.1f, 0, 0); // an event elsewhere: the warp position wins
        EXPECT_FLOAT_EQ(hub->GetLastX(), c.px / 100.0f) << c.x;
        EXPECT_FLOAT_EQ(hub->GetLastY(), c.py / 50.0f) << c.y;
    }
}

TEST_F(VglIupDisplay, HiddenCursorComesBackAsItWas) {
    TkElement* gl = load();
    canvas = new VglIupCanvas(gl, &camera);
    canvas->ShowCursor(false);
    EXPECT_STREQ(tkGetAttribute(gl, "CURSOR"), "NONE");
    canvas->ShowCursor(false); // hiding twice must not save "NONE" as the cursor to restore
    canvas->ShowCursor(true);
    EXPECT_EQ(tkGetAttribute(gl, "CURSOR"), nullptr); // it had none
    tkSetAttribute(gl, "CURSOR", "CROSS");
    canvas->ShowCursor(true); // shown already: nothing changes
    EXPECT_STREQ(tkGetAttribute(gl, "CURSOR"), "CROSS");
    canvas->ShowCursor(false);
    canvas->ShowCursor(true);
    EXPECT_STREQ(tkGetAttribute(gl, "CURSOR"), "CROSS");
}

TEST_F(VglIupDisplay, StereoNeedsStereoWithoutErrorAndIsAskedOnce) {
    struct Case {
        const char* name;
        const char* stereo;
        const char* error;
        bool capable;
    };
    const Case cases[] = {{"stereo asked", "YES", nullptr, true},
                          {"stereo refused by the display", "YES", "No stereo visual", false},
                          {"not asked", nullptr, nullptr, false},
                          {"asked otherwise", "NO", nullptr, false}};
    ASSERT_EQ(tkLoadBuffer("s = dialog { vbox { sgl = glcanvas { } } }"), nullptr);
    TkElement* gl = tkGetHandle("sgl");
    for (const Case& c : cases) {
        tkSetAttribute(gl, "STEREO", c.stereo);
        tkSetAttribute(gl, "ERROR", c.error);
        VglIupCanvas probe(gl, &camera);
        EXPECT_EQ(probe.IsStereoCapable(), c.capable) << c.name;
        tkSetAttribute(gl, "STEREO", c.capable ? "NO" : "YES");
        tkSetAttribute(gl, "ERROR", nullptr);
        EXPECT_EQ(probe.IsStereoCapable(), c.capable) << c.name << " (cached)";
    }
}

TEST_F(VglIupDisplay, DisplayWithoutStereoVisualsSetsError) {
    TkElement* gl = load("STEREO = YES");
    tkMap(tkGetHandle("d"));
    canvas = new VglIupCanvas(gl, &camera);
    // Xvfb offers no stereo visual: the toolkit falls back to a plain context and says why
    EXPECT_NE(tkGetAttribute(gl, "ERROR"), nullptr);
    EXPECT_FALSE(canvas->IsStereoCapable());
}

} // namespace
