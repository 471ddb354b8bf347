// VglMouseLook.cpp - see VglMouseLook.h.
#include "vgl/handlers/VglMouseLook.h"

#include "vgl/VglViewSurface.h"

// Tracks in one flag, centred, whether the next motion can be measured from the canvas middle;
// leaving the canvas or changing the mode's state clears it.
void VglMouseLook::Centre() {
    if (canvas) canvas->WarpPointer(0.5f, 0.5f);
    centred = true;
}

void VglMouseLook::Engage() {
    centred = false;
    if (canvas) canvas->ShowCursor(!mouseLook);
    engaged = true;
}

void VglMouseLook::Disengage() {
    centred = false;
    if (canvas) canvas->ShowCursor(true);
    engaged = false;
}

void VglMouseLook::Set(bool on) {
    mouseLook = on;
    // While disengaged only the mode is remembered; Engage applies it to the cursor later.
    if (engaged && canvas) canvas->ShowCursor(!on);
    if (engaged && on)
        Centre();
    else
        centred = false;
}

bool VglMouseLook::Filter(float lastX, float lastY) {
    if (lastX == 0.0f && lastY == 0.0f) return false; // no previous position yet
    if (!mouseLook) {
        centred = false;
        return true;
    }
    // Read before Centre() sets the flag: the first motion starts from an arbitrary place and is
    // dropped, the next one counts.
    const bool wasCentred = centred;
    Centre();
    return wasCentred;
}

void VglMouseLook::Recentre() {
    if (mouseLook && centred) Centre();
}
