// VglIupCanvas.h - the 3D canvas on a toolkit GL canvas element.
//
// It supplies what VglCanvas leaves to the window system: making the element's GL context current (with the
// one-time extension initialisation), its size, the buffer swap, the pointer warp and the cursor. It creates
// its event hub (a VglIupNotifier on the same element) and deletes it with itself; the camera and the element
// are not owned.
//
// Construction keeps the canvas with the element (user data "_vglCanvas_") and sets the element's callbacks
// "ACTION" "vgl_redraw_cb" (Redraw), "RESIZE_CB" "vgl_resize_cb" (stores the size, then the size-change
// sequence) and "KILLFOCUS_CB" "vgl_killfocus_cb" (the hub forgets the keys held). A callback for an element
// without a canvas does nothing, so a deleted canvas leaves nothing behind that could be reached.
//
// Before the element's dialog is mapped the canvas has no drawing area: MakeCurrent and the size queries
// print "VGLIUP: Using IupGLCanvas before mapping it's dialog." on standard output, the size is 1 x 1 and a
// redraw draws nothing. Delete a canvas before its element is destroyed (before tkClose), never from inside
// one of its own hub's callbacks.
//
// Element attributes read: "DRAWSIZE", "BUFFER" ("DOUBLE": swap buffers, else flush), "STEREO" and "ERROR"
// (stereo capability), "CURSOR", "X", "Y", "BORDER".
#pragma once

#include <string>

#include "vgl/VglCanvas.h"

struct TkElement;

class VglIupCanvas : public VglCanvas {
public:
    VglIupCanvas(TkElement* element, VglCamera* camera);
    ~VglIupCanvas() override;

    // ---- Window-system operations --------------------------------------------------------------------------
    // Moves the system pointer to the normalised position and makes the pixel it lands on, normalised, the
    // hub's pointer position after the current event.
    void WarpPointer(float x, float y) override;
    void ShowCursor(bool show) override; // hiding keeps the element's "CURSOR" to put back when shown
    void MakeCurrent() override;
    bool IsContextCurrent() override;
    int GetWidth() override;         // pixels: the last size the toolkit reported, else the drawing area
    int GetHeight() override;        // pixels
    bool IsStereoCapable() override; // "STEREO" is "YES" and there is no "ERROR"; asked once
    void SwapBuffers() override;

    TkElement* GetElement() const { return element; }
    static VglIupCanvas* FromElement(TkElement* element); // the canvas kept with the element, or null

private:
    static int OnRedraw(TkElement* element);
    static int OnResize(TkElement* element, int width, int height);
    static int OnKillFocus(TkElement* element);
    bool DrawSize(int* w, int* h); // the drawing area; false (with the mapping message) before mapping

    TkElement* element; // not owned
    int width = 0, height = 0;
    std::string savedCursor; // the element's "CURSOR" while hidden ("" when it had none)
    bool cursorHidden = false;
    bool stereoCached = false;
    bool stereoKnown = false;
    bool glInitialised = false;
};
