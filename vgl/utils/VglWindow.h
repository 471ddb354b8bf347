// VglWindow.h - the zoom rubber band: a box from the press point to the pointer, drawn over the picture.
//
// Begin anchors the box at the hub's press position (through the handler it serves) and activates it;
// Update moves the free corner to the pointer and asks the canvas for a redraw; the redraw calls Draw (from
// the zoom handler's OnRedraw, after the scene and before the buffer swap), which outlines the box with XOR
// into the back buffer, so that it shows on any background and every frame gets it afresh; End deactivates
// it. A centred box is symmetric about the press point: its anchored corner is the pointer's mirror image.
//
// Coordinates are normalised canvas coordinates (x 0 left .. 1 right, y 0 bottom .. 1 top). The band needs
// the canvas's DrawNow (context current, whole-canvas viewport); it loads no camera matrices of its own but
// draws in a unit square projection that it pushes and pops.
#pragma once

class VglHandler;
class VglViewSurface;

class VglWindow {
public:
    VglWindow(VglViewSurface* canvas, VglHandler* handler);

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    virtual ~VglWindow();
    virtual void SetAnimated(int on); // deprecated: prints a note and does nothing
    virtual void Begin(bool centered, float x, float y);
    virtual void End(float x, float y);
    // The box for the pointer at (x, y): (x0, y0) the anchored corner, (x1, y1) = (x, y).
    virtual void GetRect(float x, float y, float* x0, float* x1, float* y0, float* y1);
    virtual void Update(float x, float y); // the free corner follows the pointer; a redraw is requested
    virtual void Draw();                   // outlines the box when active (inside a redraw)

    void SetCanvas(VglViewSurface* surface) { canvas = surface; }
    bool IsActive() const { return active; }
    bool IsCentered() const { return centered; }
    bool WasUpdated() const { return updated; } // Update ran since Begin: a frame may show the band
    void GetBox(float* bx0, float* by0, float* bx1, float* by1) const;

    VglWindow(const VglWindow&) = delete;
    VglWindow& operator=(const VglWindow&) = delete;

private:
    void PressPoint(float* px, float* py) const; // the hub's press position
    static void DrawBand(void* box);             // what DrawNow calls: four floats x0, y0, x1, y1

    VglViewSurface* canvas; // not owned
    VglHandler* handler;    // not owned
    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
    bool active = false;
    bool centered = false;
    bool updated = false;
};
