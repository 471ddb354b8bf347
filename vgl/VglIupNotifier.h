// VglIupNotifier.h - the event hub of a canvas on a toolkit GL canvas element.
//
// Construction sets the element's input callbacks by name and registers the six functions under those names
// (the names are process-wide; each function finds its hubs through the element it is called with):
//   "BUTTON_CB" "vgl_button", "MOTION_CB" "vgl_motion", "KEYPRESS_CB" "vgl_keyboard",
//   "ENTERWINDOW_CB" "vgl_enter", "LEAVEWINDOW_CB" "vgl_leave", "WHEEL_CB" "vgl_wheel_cb".
// The functions turn toolkit events into library events (VglIupEvents.h) and deliver them to every hub of
// the element; an event for an element without a hub, or for a canvas not yet mapped, does nothing. A key
// or button press first drops the hub's until-input idle tasks. Key events carry no position: the hub
// reports them at the last pointer position.
//
// Idle action: all toolkit hubs share one count of idle tasks. The first task switches the toolkit's
// "IDLE_ACTION" on, with a function that runs an idle pass of every hub; removing the last one switches it
// off, so a canvas with nothing to do costs no processor time. The destructor releases the hub's tasks
// (lowering the count) before the hub leaves the list of hubs.
#pragma once

#include "vgl/VglNotifier.h"

struct TkElement;

class VglIupNotifier : public VglNotifier {
public:
    explicit VglIupNotifier(TkElement* element);
    void IdleTaskAdded() override;   // count + 1; the first task switches "IDLE_ACTION" on
    void IdleTaskRemoved() override; // count - 1; the last one switches it off
    ~VglIupNotifier() override;

    static int GetIdleTaskCount(); // idle tasks of all toolkit hubs
};
