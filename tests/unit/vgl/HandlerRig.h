// HandlerRig.h - a hub, a camera and a canvas without a window, to script events into one handler.
//
// TestCanvas is a VglCanvas that has no GL context (nothing is drawn) and notes pointer warps and cursor
// changes. Rig<H> attaches an H, built on that canvas, to the hub and counts the redraws it asks for (the
// canvas's redraw-request function stands in for the idle redraw). Events go in through the hub, so the
// handler sees the input state (buttons, modifiers, previous position) exactly as in a real canvas; the
// Deliver... helpers go through the process-wide entry points, which also drop the spin-like tasks that a
// key or button press ends.
#pragma once

#include <utility>
#include <vector>

#include "VglRecorders.h"
#include "vgl/VglCamera.h"
#include "vgl/VglCanvas.h"

class TestCanvas : public VglCanvas {
public:
    TestCanvas(VglCamera* camera, VglNotifier* hub) : VglCanvas(camera, hub) {}
    void MakeCurrent() override {}
    bool IsContextCurrent() override { return false; }
    int GetWidth() override { return 400; }
    int GetHeight() override { return 300; }
    bool IsStereoCapable() override { return false; }
    void SwapBuffers() override {}
    void ShowCursor(bool show) override { cursor.push_back(show); }
    void WarpPointer(float x, float y) override {
        warps.emplace_back(x, y);
        VglCanvas::WarpPointer(x, y);
    }

    std::vector<bool> cursor;                   // every ShowCursor argument, in order
    std::vector<std::pair<float, float>> warps; // every warp, in order
};

struct RigBase {
    RigBase() { canvas.SetRedrawRequestFunc(countRedraw, this); }

    // Events through the hub (ctrl and shift as the toolkit reports them with the event).
    void press(int b, float x, float y, int ctrl = 0, int shift = 0) {
        hub.ButtonEvent(b, 1, x, y, ctrl, shift);
    }
    void release(int b, float x, float y) { hub.ButtonEvent(b, 0, x, y, 0, 0); }
    void move(float x, float y, int ctrl = 0, int shift = 0) { hub.MotionEvent(x, y, ctrl, shift); }
    void key(int code, int pressed) { hub.KeyEvent(code, pressed, -1, -1, 0, 0); }
    // Through the entry points of a toolkit binding: a press first drops the until-input idle tasks.
    void deliverPress(int b, float x, float y, int shift = 0) {
        VglNotifier::DeliverButton(&element, b, 1, x, y, 0, shift);
    }
    void deliverKey(int code) { VglNotifier::DeliverKey(&element, code, 1, -1, -1, 0, 0); }
    // A left, middle or right drag from (x0, y0) to (x1, y1) in one motion event.
    void drag(int b, float x0, float y0, float x1, float y1, int ctrl = 0, int shift = 0) {
        press(b, x0, y0, ctrl, shift);
        move(x1, y1, ctrl, shift);
        release(b, x1, y1);
    }

    static int countRedraw(void* rig) {
        ++static_cast<RigBase*>(rig)->redraws;
        return 1;
    }

    int element = 0; // the hub's toolkit element: only its address matters
    RecordingNotifier hub{&element};
    VglCamera camera;
    TestCanvas canvas{&camera, &hub};
    int redraws = 0;
};

template <class H>
struct Rig : RigBase {
    template <class... Args>
    explicit Rig(Args... args) : handler(&canvas, args...) {
        hub.AddHandler(&handler);
    }
    ~Rig() { hub.RemoveAllHandlers(); } // while the canvas and the camera still exist

    H handler;
};
