// The canvas: redraw phase order, deferred redraws, DrawNow, size changes, stereo, physical mode and
// sub-canvases, on a canvas whose platform operations the test provides with an OSMesa context of its own.
#include <GL/gl.h>
#include <GL/osmesa.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gl/support/osmesa_context.h"
#include "gl/vgl/OsMesaCanvas.h"
#include "unit/vgl/VglRecorders.h"
#include "vgl/VglCamera.h"
#include "vgl/VglCanvas.h"
#include "vgl/VglSubCanvas.h"

namespace {

// Reads whichever context is current, so a call before any MakeCurrent would describe the wrong
// canvas. The text form "x,y,width,height" lets the result sit inside log entries and be compared
// as a whole, for example "0,0,64,48".
std::string viewport() {
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    return std::to_string(v[0]) + "," + std::to_string(v[1]) + "," + std::to_string(v[2]) + "," +
           std::to_string(v[3]);
}

// Whether the GL projection is the camera's (the camera has been loaded).
bool cameraLoaded(VglCamera& camera) {
    // Only the projection is compared. A fresh context holds the identity there, which a
    // perspective camera never equals, so false means the camera has not been loaded into this
    // context yet.
    AlgMatrix gl, mine;
    glGetFloatv(GL_PROJECTION_MATRIX, gl.m);
    camera.GetProjection(mine);
    return gl == mine;
}

// Fixture that turns a frame into text: the canvas's callbacks, the hub's handler and the canvas's
// platform operations all append to one log, so a test can check order across the three sources by
// comparing or searching that log.
class Canvas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(other.Ok());
        canvas.SetPreRedrawFunc(stage, this);
        // Runs once per eye and logs the eye and viewport on entry, before it disturbs the GL
        // state below. The lambda captures nothing because the canvas takes a plain function
        // pointer; the fixture travels as the data pointer.
        canvas.SetRedrawFunc(
            [](void* self) {
                Canvas* t = static_cast<Canvas*>(self);
                t->log.push_back("redraw eye " + std::to_string(t->camera.GetStereoEye()) + " viewport " +
                                 viewport());
                glViewport(0, 0, 1, 1); // the canvas restores it
                // glClear is bounded by the scissor box, not by the viewport, so the whole buffer
                // turns red despite the 1 x 1 viewport. That is why a test can read red at pixel
                // (10, 10).
                glClearColor(1, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            },
            this);
        canvas.SetPostRedrawFunc(
            [](void* self) { static_cast<Canvas*>(self)->log.push_back("post " + viewport()); }, this);
        // The handler's own entry comes first and this action's entry follows it. The action
        // reports whether the camera is already loaded when the hub hears of the frame, to be
        // contrasted with what stage() sees later.
        handler.actions["OnPreRedraw"] = [this] {
            log.push_back(cameraLoaded(camera) ? "loaded" : "not loaded");
        };
        handler.actions["OnRedraw"] = [this] { log.push_back("overlay viewport " + viewport()); };
        hub.AddHandler(&handler, -1);
        // Drops anything logged during setup, so each expected log starts with the test's own
        // calls.
        log.clear();
    }
    void TearDown() override { hub.RemoveAllHandlers(); }
    static void stage(void* self) {
        Canvas* t = static_cast<Canvas*>(self);
        t->log.push_back(std::string("pre ") + (cameraLoaded(t->camera) ? "loaded" : "not loaded"));
    }
    // Matches whole entries only: a redraw with another eye or viewport is not counted.
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }

    OsMesaContext other{8, 8}; // current before each test: the canvas must make its own context current
    EventLog log;
    VglCamera camera;
    RecordingHandler handler{&log, "H"};
    RecordingNotifier hub;
    // Declared last because it is given pointers to the camera, hub and log. Members are destroyed
    // in reverse order, so the canvas goes while all three still exist. Building it at 64 x 48
    // leaves the camera's aspect at 1, which the size tests rely on.
    OsMesaCanvas canvas{&camera, &hub, &log, 64, 48};
};

// ---- Redraw
// ---------------------------------------------------------------------------------------------------

TEST_F(Canvas, RedrawRunsThePhasesInOrder) {
    canvas.Redraw();
    // The camera is loaded between the hub's pre-redraw event and the canvas's own pre-redraw
    // callback, hence "not loaded" followed by "pre loaded". The overlay and post entries show the
    // full viewport again although the redraw callback shrank it to 1 x 1.
    EXPECT_EQ(log, (EventLog{"MakeCurrent", "H:OnPreRedraw()", "not loaded", "pre loaded",
                             "redraw eye 0 viewport 0,0,64,48", "H:OnRedraw()", "overlay viewport 0,0,64,48",
                             "post 0,0,64,48", "H:OnPostRedraw()", "SwapBuffers"}));
    EXPECT_TRUE(canvas.IsContextCurrent());
    EXPECT_EQ(canvas.Pixel(10, 10), 0xFF0000u); // drawn into the canvas's own buffer
    EXPECT_EQ(viewport(), "0,0,64,48");         // restored after the frame
}

// A canvas whose context cannot be made current (its window is not there yet) must not draw into the
// context that happens to be current: here `other`, which the redraw callback would paint red.
TEST_F(Canvas, WithoutItsOwnContextNothingIsDrawn) {
    canvas.SetContextLost(true);
    canvas.Redraw();
    canvas.DrawNow([](void* log) { static_cast<EventLog*>(log)->push_back("drawn now"); }, &log);
    // One attempt from Redraw and one from DrawNow: the attempt is logged even when it fails, and
    // both calls stop there.
    EXPECT_EQ(log, (EventLog{"MakeCurrent", "MakeCurrent"})); // no phase, no callback, no swap
    EXPECT_EQ(other.Pixel(2, 2), 0x000000u);
}

TEST_F(Canvas, RedrawWithoutCallbacksOrHubStillSwaps) {
    OsMesaCanvas bare(nullptr, nullptr, &log, 16, 16);
    bare.Redraw();
    EXPECT_EQ(log, (EventLog{"MakeCurrent", "SwapBuffers"}));
    // With neither a hub nor a request function there is nowhere to queue the redraw, so the
    // result is 0.
    EXPECT_EQ(bare.PostRedraw(), 0);
    EXPECT_FALSE(bare.AddHandler(&handler, -1));
    EXPECT_EQ(bare.GetHandlers(), nullptr);
}

TEST_F(Canvas, PostedRedrawsMergeIntoOneAtTheNextIdlePass) {
    // 1 means a redraw was queued; 0 means it joined the one already waiting. Three requests
    // therefore add a single idle task and lead to a single swap.
    EXPECT_EQ(canvas.PostRedraw(), 1);
    EXPECT_EQ(canvas.PostRedraw(), 0);
    EXPECT_EQ(canvas.PostRedraw(), 0);
    EXPECT_EQ(count("SwapBuffers"), 0); // deferred
    EXPECT_EQ(hub.added, 1);
    hub.RunIdle();
    EXPECT_EQ(count("SwapBuffers"), 1);
    hub.RunIdle();
    EXPECT_EQ(count("SwapBuffers"), 1);
    EXPECT_EQ(hub.live(), 0); // the idle action can be switched off again
}

TEST_F(Canvas, RedrawRequestFunctionReplacesTheIdleTask) {
    int requests = 0;
    canvas.SetRedrawRequestFunc(
        [](void* n) {
            ++*static_cast<int*>(n);
            return 7;
        },
        &requests);
    // The 7 is an arbitrary value that shows the function's result being handed back unchanged. No
    // idle task is added even though the canvas has a hub.
    EXPECT_EQ(canvas.PostRedraw(), 7);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(hub.added, 0);
}

TEST_F(Canvas, QueuedRedrawDoesNotOutliveItsCanvas) {
    // Shares the fixture's log and hub, so a redraw that ran after the delete would show up as a
    // SwapBuffers entry.
    auto* doomed = new OsMesaCanvas(&camera, &hub, &log, 16, 16);
    doomed->PostRedraw();
    delete doomed;
    hub.RunIdle(); // the task is finished, not run on freed memory
    EXPECT_EQ(count("SwapBuffers"), 0);
    EXPECT_EQ(hub.live(), 0);
}

TEST_F(Canvas, DrawNowDrawsIntoTheCurrentFrameWithoutSwapping) {
    // Changes the projection, so the later check can only pass if DrawNow loads the camera as it
    // is now.
    camera.SetAngle(60);
    struct Seen {
        bool loaded = false;
        std::string viewport;
    } seen;
    canvas.DrawNow(
        [](void* data) {
            Seen* s = static_cast<Seen*>(data);
            s->viewport = viewport();
            glViewport(0, 0, 2, 2);
        },
        &seen);
    // Checked after DrawNow has returned: the camera's projection stays loaded, while the viewport
    // that the callback set to 2 x 2 is put back.
    seen.loaded = cameraLoaded(camera);
    EXPECT_TRUE(seen.loaded);
    EXPECT_EQ(seen.viewport, "0,0,64,48");
    EXPECT_EQ(viewport(), "0,0,64,48");
    EXPECT_EQ(log, (EventLog{"MakeCurrent"}));
    canvas.DrawNow(nullptr, nullptr); // nothing to draw: only the context
    EXPECT_EQ(log, (EventLog{"MakeCurrent", "MakeCurrent"}));
}

// ---- Size changes
// ----------------------------------------------------------------------------------------------

TEST_F(Canvas, SizeChangeSetsTheAspectBeforeTheReshapeCallback) {
    struct Seen {
        VglCamera* camera = nullptr;
        float aspect = 0;
        std::string size, viewport;
    } seen;
    seen.camera = &camera;
    // The values are captured inside the callback because the order is the point: the aspect 400 /
    // 200 = 2 and the new viewport must already be in place when it runs.
    canvas.SetReshapeFunc(
        [](int w, int h, void* data) {
            Seen* s = static_cast<Seen*>(data);
            s->aspect = s->camera->GetAspect();
            s->size = std::to_string(w) + "x" + std::to_string(h);
            s->viewport = viewport();
        },
        &seen);
    canvas.Resize(400, 200);
    EXPECT_EQ(seen.aspect, 2.0f);
    EXPECT_EQ(seen.size, "400x200");
    EXPECT_EQ(seen.viewport, "0,0,400,200");
    EXPECT_EQ(log.front(), "MakeCurrent");
}

TEST_F(Canvas, EmptySizeChangesNothing) {
    int calls = 0;
    canvas.SetReshapeFunc([](int, int, void* n) { ++*static_cast<int*>(n); }, &calls);
    // A zero or negative side gives no usable aspect, so each of these sizes is ignored as a
    // whole: the aspect keeps its value of 1 and the reshape callback is not called.
    for (auto size : {std::pair<int, int>{0, 100}, {100, 0}, {-5, 10}}) {
        canvas.Resize(size.first, size.second);
        EXPECT_EQ(camera.GetAspect(), 1.0f);
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(Canvas, AspectTrackingCanBeSwitchedOff) {
    canvas.SetTrackAspect(false);
    canvas.Resize(300, 100);
    EXPECT_EQ(camera.GetAspect(), 1.0f);
    canvas.SetTrackAspect(true);
    VglCamera second;
    // The canvas is 300 x 100 by now, so the new camera gets 300 / 100 = 3 without another resize.
    canvas.SetCamera(&second); // a new camera takes the canvas's aspect
    EXPECT_EQ(second.GetAspect(), 3.0f);
    EXPECT_EQ(canvas.GetCamera(), &second);
    // The second camera is a local and dies before the canvas, so the fixture's camera is put back
    // first.
    canvas.SetCamera(&camera);
}

// ---- Pointer, viewport, stereo, physical screen, sub-canvases
// ----------------------------------------------------

TEST_F(Canvas, WarpBecomesThePointerPositionAfterTheEvent) {
    // The warp happens while the event at 0.9 is still being handled. The hub must end up with
    // 0.5, so the event's own position may not overwrite it afterwards.
    handler.actions["OnMouseMotion"] = [this] { canvas.WarpPointer(0.5f, 0.5f); };
    hub.MotionEvent(0.9f, 0.9f, 0, 0);
    EXPECT_EQ(hub.GetLastX(), 0.5f);
    EXPECT_EQ(hub.GetLastY(), 0.5f);
    int x = -1, y = -1, w = 0, h = 0;
    canvas.GetViewport(x, y, w, h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_TRUE(canvas.IsCanvas());
}

TEST_F(Canvas, StereoDrawsBothEyesInOneFrame) {
    canvas.SetStereo(true);
    canvas.Redraw();
    // Eye -1 is drawn first, then eye 1. Drawing and overlay run once per eye, while the pre and
    // post phases and the swap belong to the frame and run once.
    EXPECT_EQ(count("redraw eye -1 viewport 0,0,64,48"), 1);
    EXPECT_EQ(count("redraw eye 1 viewport 0,0,64,48"), 1);
    EXPECT_EQ(count("H:OnRedraw()"), 2);
    EXPECT_EQ(count("H:OnPreRedraw()"), 1);
    EXPECT_EQ(count("H:OnPostRedraw()"), 1);
    EXPECT_EQ(count("SwapBuffers"), 1);
    const auto left = std::find(log.begin(), log.end(), "redraw eye -1 viewport 0,0,64,48");
    const auto right = std::find(log.begin(), log.end(), "redraw eye 1 viewport 0,0,64,48");
    EXPECT_LT(left, right);
    GLint buffer = 0;
    glGetIntegerv(GL_DRAW_BUFFER, &buffer);
    EXPECT_NE(buffer, GL_BACK_RIGHT); // the colour-buffer state is restored
}

TEST_F(Canvas, PhysicalScreenSetsTheViewAngleAndPan) {
    // The 0.4 x 0.3 screen has the same 4:3 shape as the 64 x 48 canvas.
    canvas.SetScreenSize(0.4f, 0.3f);
    canvas.SetViewerDistance(0.5f);
    canvas.SetScreenOffset(0.1f, -0.03f);
    canvas.SetScreenRotation(30, 0, 1, 0);
    canvas.EnablePhysical(1.0f);
    canvas.Redraw();
    // atan2(0.3, 2 · 0.5) = 16.70 degrees: the half angle under which the screen's height is seen.
    EXPECT_NEAR(camera.GetAngle(), 2 * 16.699244f, 1e-3f);
    EXPECT_FLOAT_EQ(camera.GetAspect(), 64.0f / 48.0f);
    AlgMatrix modelview, expected;
    camera.GetModelview(modelview);
    // A view transform is the inverse of the viewer's orientation, so a screen turned by +30
    // degrees appears as -30 in the modelview.
    expected.Rotate(-30, 0, 1, 0);
    EXPECT_EQ(modelview, expected); // the screen's orientation; the eye looks down -z from the origin
    canvas.DisablePhysical();
    EXPECT_FALSE(canvas.IsPhysical());
}

TEST_F(Canvas, ShownSubCanvasesDrawInTheirOwnViewportAfterTheOverlay) {
    VglCamera subCamera;
    // Position and size are fractions of the parent. At 200 x 100 the halves give the origin (100,
    // 50) and the size 100 x 50, hence an aspect of 2.
    VglSubCanvas sub(&canvas, &subCamera, 0.5f, 0.5f, 0.5f, 0.5f);
    RecordingHandler subHandler(&log, "S");
    sub.SetHandler(&subHandler);
    sub.SetRedrawFunc([](void* l) { static_cast<EventLog*>(l)->push_back("sub redraw " + viewport()); },
                      &log);
    sub.SetReshapeFunc(
        [](int w, int h, void* l) {
            static_cast<EventLog*>(l)->push_back("sub reshape " + std::to_string(w) + "x" +
                                                 std::to_string(h));
        },
        &log);
    canvas.AddSubCanvas(&sub);
    EXPECT_EQ(hub.GetHandlers()->element, &subHandler); // its handler goes first
    canvas.Resize(200, 100);
    EXPECT_EQ(log.back(), "sub reshape 100x50");
    EXPECT_EQ(subCamera.GetAspect(), 2.0f);
    log.clear();
    canvas.Redraw();
    const auto overlay = std::find(log.begin(), log.end(), "overlay viewport 0,0,200,100");
    const auto drawn = std::find(log.begin(), log.end(), "sub redraw 100,50,100,50");
    const auto post = std::find(log.begin(), log.end(), "post 0,0,200,100");
    ASSERT_NE(drawn, log.end());
    EXPECT_LT(overlay, drawn);
    EXPECT_LT(drawn, post);
    sub.Show(false);
    log.clear();
    canvas.Redraw();
    EXPECT_EQ(std::count(log.begin(), log.end(), "sub redraw 100,50,100,50"), 0);
    // Detaches the sub-canvas and its handler while both still exist: they are locals, but the
    // canvas and hub live on until the fixture is destroyed.
    canvas.RemoveAllSubCanvases();
    EXPECT_EQ(canvas.GetSubCanvases(), nullptr);
    EXPECT_EQ(subHandler.GetNotifier(), nullptr);
}

TEST_F(Canvas, InputCallbacksGoToTheHub) {
    // A log of its own, because the fixture's handler is on the same hub and writes to the other
    // one.
    EventLog calls;
    canvas.SetWheelFunc([](float d, float, float,
                           void* l) { static_cast<EventLog*>(l)->push_back("wheel " + std::to_string(d)); },
                        &calls);
    canvas.SetEnterLeaveFunc(
        [](int e, void* l) { static_cast<EventLog*>(l)->push_back("enter " + std::to_string(e)); }, &calls);
    hub.WheelEvent(2, 0, 0, 0, 0);
    hub.EnterLeaveEvent(1);
    // std::to_string prints a floating-point value with six decimals, so a wheel step of 2 reads
    // "2.000000" while the integer 1 stays "1".
    EXPECT_EQ(calls, (EventLog{"wheel 2.000000", "enter 1"}));
}

} // namespace
