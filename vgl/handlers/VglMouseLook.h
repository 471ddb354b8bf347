// VglMouseLook.h - the navigation handler's mouse-look mode: a hidden pointer held in the middle of the canvas.
//
// With mouse-look on, every pointer motion is measured from the middle of the canvas and the pointer is
// warped back there, so that looking around never runs into the canvas's edge; the cursor is hidden while
// the handler is engaged (active). The warp goes through the canvas (WarpPointer), which makes the hub take
// the middle as the previous position once the current event is over.
//
//   Engage / Disengage   the handler became active / inactive: the cursor shown unless mouse-look is on
//   Set(on)              switches the mode; when engaged, hides or shows the cursor and centres the pointer
//   Filter(lx, ly)       whether a motion whose previous position was (lx, ly) may be used: never after
//                        (0, 0) exactly (no previous position); with mouse-look on, only when the pointer
//                        had been centred, and it is centred again for the next motion
//   Recentre             the pointer entered the canvas: back to the middle when it was centred before
//   Uncentre             the pointer left the canvas
#pragma once

class VglViewSurface;

class VglMouseLook {
public:
    void SetCanvas(VglViewSurface* surface) { canvas = surface; }
    void Engage();
    void Disengage();
    void Set(bool on);
    void Toggle() { Set(!mouseLook); }
    bool Filter(float lastX, float lastY);
    void Recentre();
    void Uncentre() { centred = false; }

    bool IsOn() const { return mouseLook; }
    bool IsEngaged() const { return engaged; }
    bool IsCentred() const { return centred; }

private:
    void Centre(); // warps the pointer to the middle of the canvas

    VglViewSurface* canvas = nullptr; // not owned
    bool engaged = false;
    bool mouseLook = false;
    bool centred = false;
};
