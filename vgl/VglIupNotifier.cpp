// VglIupNotifier.cpp - the toolkit's input callbacks and idle action for the event hubs (see VglIupNotifier.h).
#include "vgl/VglIupNotifier.h"

#include "toolkit/toolkit.h"
#include "vgl/VglIupEvents.h"

namespace {

// Static callbacks translate each toolkit event and hand it, with its element, to the static
// Deliver functions of VglNotifier, so no callback holds a hub pointer that could go stale.
// Constructing a hub wires its element to them. The count below gates one process-wide idle
// function, so every IdleTaskAdded needs its matching IdleTaskRemoved.
int idleTaskCount = 0; // shared by every toolkit hub

int runIdleAction() {
    VglNotifier::RunAllIdle();
    return TK_DEFAULT;
}

// The normalised position of a pointer event; false when the element has no drawing area yet.
bool normalise(TkElement* element, int x, int y, float* xn, float* yn) {
    return VglIupNormalise(tkGetAttribute(element, "DRAWSIZE"), x, y, xn, yn);
}

// Without a drawing area the event stops here, before a press can drop until-input tasks. A press
// of a button outside '1' to '3' becomes 0, which the hub offers to no handler.
int onButton(TkElement* element, int button, int pressed, int x, int y, char* status) {
    float xn = 0.0f, yn = 0.0f;
    if (!normalise(element, x, y, &xn, &yn)) return TK_DEFAULT;
    int ctrl = 0, shift = 0;
    VglIupModifiers(status, &ctrl, &shift);
    VglNotifier::DeliverButton(element, VglIupButton(button), pressed == 1 ? 1 : 0, xn, yn, ctrl, shift);
    return TK_DEFAULT;
}

int onMotion(TkElement* element, int x, int y, char* status) {
    float xn = 0.0f, yn = 0.0f;
    if (!normalise(element, x, y, &xn, &yn)) return TK_DEFAULT;
    int ctrl = 0, shift = 0;
    VglIupModifiers(status, &ctrl, &shift);
    VglNotifier::DeliverMotion(element, xn, yn, ctrl, shift);
    return TK_DEFAULT;
}

// The x of -1 makes KeyEvent substitute the last position for both coordinates. Shift+Up, for
// example, is delivered as 256 with shift 1.
int onKey(TkElement* element, int key, int press) {
    int ctrl = 0, shift = 0;
    const int code = VglIupTranslateKey(key, &ctrl, &shift);
    VglNotifier::DeliverKey(element, code, press != 0 ? 1 : 0, -1.0f, -1.0f, ctrl, shift);
    return TK_DEFAULT;
}

int onEnter(TkElement* element) {
    VglNotifier::DeliverEnterLeave(element, 1);
    return TK_DEFAULT;
}

int onLeave(TkElement* element) {
    VglNotifier::DeliverEnterLeave(element, 0);
    return TK_DEFAULT;
}

// Unlike motion, a wheel event leaves the hub's last pointer position unchanged.
int onWheel(TkElement* element, float delta, int x, int y, char* status) {
    float xn = 0.0f, yn = 0.0f;
    if (!normalise(element, x, y, &xn, &yn)) return TK_DEFAULT;
    int ctrl = 0, shift = 0;
    VglIupModifiers(status, &ctrl, &shift);
    VglNotifier::DeliverWheel(element, delta, xn, yn, ctrl, shift);
    return TK_DEFAULT;
}

} // namespace

VglIupNotifier::VglIupNotifier(TkElement* element) : VglNotifier(element) {
    tkSetAttribute(element, "BUTTON_CB", "vgl_button");
    tkSetAttribute(element, "MOTION_CB", "vgl_motion");
    tkSetAttribute(element, "KEYPRESS_CB", "vgl_keyboard");
    tkSetAttribute(element, "ENTERWINDOW_CB", "vgl_enter");
    tkSetAttribute(element, "LEAVEWINDOW_CB", "vgl_leave");
    tkSetAttribute(element, "WHEEL_CB", "vgl_wheel_cb");
    tkSetFunction("vgl_button", onButton);
    tkSetFunction("vgl_motion", onMotion);
    tkSetFunction("vgl_keyboard", onKey);
    tkSetFunction("vgl_enter", onEnter);
    tkSetFunction("vgl_leave", onLeave);
    tkSetFunction("vgl_wheel_cb", onWheel);
}

// Once the base destructor runs, these overrides can no longer be reached and leftover tasks are
// dropped uncounted, which would leave the idle action on.
VglIupNotifier::~VglIupNotifier() {
    Shutdown(); // the tasks are counted down while this object still exists
}

// Tests the count before raising it: 0 to 1 installs the function, 1 to 2 changes nothing.
void VglIupNotifier::IdleTaskAdded() {
    if (idleTaskCount++ == 0) tkSetFunction("IDLE_ACTION", runIdleAction);
}

// Tests the count after lowering it: 2 to 1 keeps the function, 1 to 0 clears it.
void VglIupNotifier::IdleTaskRemoved() {
    if (idleTaskCount == 0) return; // never below zero
    if (--idleTaskCount == 0) tkSetFunction("IDLE_ACTION", nullptr);
}

int VglIupNotifier::GetIdleTaskCount() {
    return idleTaskCount;
}
