// vgl_api.cpp - see vgl_api.h.
//
// The current handler is the last active one in the order manipulation, zoom, navigation, selection (the
// transition handler is never current). A mode names the handler to make current: when it already is,
// nothing happens; otherwise the current one is deactivated and the named one activated. Modes 2 and 4 also
// arm the transition handler with the two, so that the next button release switches back.
#include "vgl/vgl_api.h"

#include <cstring>

#include "vgl/VglCamera.h"
#include "vgl/VglCanvas.h"
#include "vgl/handlers/VglCSelectionHandler.h"
#include "vgl/handlers/VglManipHandler.h"
#include "vgl/handlers/VglNavigHandler.h"
#include "vgl/handlers/VglTransitionHandler.h"
#include "vgl/handlers/VglZoomManipHandler.h"

namespace {

// Has to equal VglTransitionHandler::GetClassName. On a mismatch vgl_set_mode would skip the
// arming without a sign, the install loop would switch the transition off and vgl_canvas_destroy
// would not delete it.
constexpr const char* kTransition = "TransitionHandler";
// The interaction handlers by rising precedence; index 0 manipulation .. 3 selection.
constexpr const char* kInteraction[] = {"ManipHandler", "ZoomManipHandler", "NavigHandler",
                                        "VglCSelectionHandler"};
constexpr int kSelectionBufferSize = 512; // words
constexpr double kPickSide = 5.0;         // pixels
constexpr float kNavigSpeed = 0.2f;       // world units per second, and per second squared

// Runs through the whole table instead of stopping at the first hit, so a later name overrides an
// earlier one: with ManipHandler and NavigHandler both active the result is NavigHandler, and
// vgl_set_mode then deactivates that one alone. Null when none of the four is active.
VglHandler* currentHandler(VglCanvas* canvas) {
    VglHandler* current = nullptr;
    for (const char* name : kInteraction) {
        VglHandler* h = vgl_find_handler(canvas, name);
        if (h && h->IsActive()) current = h;
    }
    return current;
}

// The handler a mode makes current (null for mode 0 and unknown modes), and whether it lasts one gesture.
const char* modeHandler(int mode, bool* once) {
    *once = mode == VGL_MODE_MANIP_ONCE || mode == VGL_MODE_ZOOM_ONCE;
    // The one-gesture modes share the handler of their lasting twin and differ only in *once: mode
    // 4 gives "ZoomManipHandler" with *once true, mode 3 the same name with false.
    switch (mode) {
    case VGL_MODE_MANIP:
    case VGL_MODE_MANIP_ONCE:
        return kInteraction[0];
    case VGL_MODE_ZOOM:
    case VGL_MODE_ZOOM_ONCE:
        return kInteraction[1];
    case VGL_MODE_NAVIGATION:
        return kInteraction[2];
    case VGL_MODE_SELECTION:
        return kInteraction[3];
    default:
        return nullptr;
    }
}

} // namespace

// ---- Canvas ------------------------------------------------------------------------------------------------

void vgl_canvas_destroy(VglCanvas* canvas) {
    if (!canvas) return;
    // The handlers and the camera are reachable only through the canvas here, so their pointers
    // are fetched before it is deleted. A handler that is not in the list gives null, which delete
    // ignores.
    VglHandler* owned[5] = {vgl_find_handler(canvas, kInteraction[0]),
                            vgl_find_handler(canvas, kInteraction[1]),
                            vgl_find_handler(canvas, kInteraction[2]),
                            vgl_find_handler(canvas, kInteraction[3]), vgl_find_handler(canvas, kTransition)};
    VglCamera* camera = canvas->GetCamera();
    delete canvas; // detaches every handler
    for (VglHandler* h : owned)
        delete h;
    delete camera;
}

void vgl_set_reshape_func(VglCanvas* canvas, VglReshapeFunc func, void* data) {
    canvas->SetReshapeFunc(func, data);
}

void vgl_set_redraw_func(VglCanvas* canvas, VglRedrawFunc func, void* data) {
    canvas->SetRedrawFunc(func, data);
}

void vgl_set_mouse_button_func(VglCanvas* canvas, VglMouseButtonFunc func, void* data) {
    canvas->SetMouseButtonFunc(func, data);
}

void vgl_set_mouse_motion_func(VglCanvas* canvas, VglMouseMotionFunc func, void* data) {
    canvas->SetMouseMotionFunc(func, data);
}

void vgl_redraw(VglCanvas* canvas) {
    canvas->Redraw();
}

void vgl_post_redraw(VglCanvas* canvas) {
    canvas->PostRedraw();
}

// ---- Camera ------------------------------------------------------------------------------------------------

void vgl_set_parallel(VglCanvas* canvas, int parallel) {
    // The camera functions use GetCamera() without a test, so the canvas must have a camera.
    canvas->GetCamera()->SetOrtho(parallel != 0);
}

void vgl_set_up(VglCanvas* canvas, float x, float y, float z) {
    canvas->GetCamera()->SetUp(x, y, z);
}

void vgl_set_angle(VglCanvas* canvas, float degrees) {
    canvas->GetCamera()->SetAngle(degrees);
}

void vgl_set_box(VglCanvas* canvas, float xmin, float xmax, float ymin, float ymax, float zmin, float zmax) {
    canvas->GetCamera()->SetBox(xmin, xmax, ymin, ymax, zmin, zmax);
}

void vgl_set_view_dir(VglCanvas* canvas, float x, float y, float z) {
    canvas->GetCamera()->SetViewDir(x, y, z);
}

void vgl_fit(VglCanvas* canvas, float x, float y, float z, float factor) {
    VglCamera* camera = canvas->GetCamera();
    // Auto-fit stays on after this call; nothing in these functions turns it off again.
    camera->SetAutoFit(true);
    camera->SetViewDir(x, y, z);
    camera->SetFitFactor(factor);
}

float vgl_get_focal_distance(VglCanvas* canvas) {
    return canvas->GetCamera()->GetFocalDistance();
}

void vgl_reset_view(VglCanvas* canvas) {
    canvas->GetCamera()->Reset();
}

// ---- Handlers and modes ------------------------------------------------------------------------------------

VglHandler* vgl_find_handler(VglCanvas* canvas, const char* name) {
    for (auto* node = canvas->GetHandlers(); node; node = node->next) {
        const char* own = node->element->GetClassName();
        // Comparing the pointers first lets a null name match a handler whose class name is null;
        // the tests after it keep null away from strcmp.
        if (own == name || (own && name && std::strcmp(own, name) == 0)) return node->element;
    }
    return nullptr;
}

VglCanvas* vgl_install_default_handlers(VglCanvas* canvas) {
    canvas->AddHandler(new VglManipHandler(canvas), -1);
    // The manipulation handler must already be in the list, because the lookup passes it on as the
    // user of the transform centre. Added in the other order, the zoom handler would get null and
    // its centre would reach no one.
    canvas->AddHandler(new VglZoomManipHandler(canvas, vgl_find_handler(canvas, kInteraction[0])), -1);
    canvas->AddHandler(new VglNavigHandler(canvas, kNavigSpeed, kNavigSpeed), -1);
    canvas->AddHandler(new VglCSelectionHandler(canvas, kSelectionBufferSize, kPickSide, kPickSide), -1);
    canvas->AddHandler(new VglTransitionHandler, -1);
    // Switches off everything but the transition, handlers added earlier by the application
    // included. With no interaction handler active, vgl_set_mode finds no current one and really
    // activates manipulation; had it been left active, that call would return early and the others
    // could stay on beside it.
    for (auto* node = canvas->GetHandlers(); node; node = node->next)
        if (std::strcmp(node->element->GetClassName(), kTransition) != 0) node->element->Deactivate();
    vgl_set_mode(canvas, VGL_MODE_MANIP);
    return canvas;
}

void vgl_set_walk_speed(VglCanvas* canvas, float maxSpeed, float acceleration) {
    // The cast gives null both when no handler has the name and when the one found is of another
    // class, so one test covers both.
    auto* navig = dynamic_cast<VglNavigHandler*>(vgl_find_handler(canvas, kInteraction[2]));
    if (!navig) return;
    navig->SetMaxSpeed(maxSpeed);
    navig->SetAcceleration(acceleration);
}

void vgl_set_mode(VglCanvas* canvas, int mode) {
    VglHandler* current = currentHandler(canvas);
    if (mode == VGL_MODE_NONE) {
        if (current) current->Deactivate();
        return;
    }
    bool once = false;
    const char* name = modeHandler(mode, &once);
    VglHandler* target = name ? vgl_find_handler(canvas, name) : nullptr;
    // Tested before anything is switched off, so an unknown mode or an absent handler leaves the
    // current one working. A one-gesture mode for the handler that is already current is not armed
    // either: mode 2 during mode 1 changes nothing, and manipulation stays on after the release.
    if (!target || target == current) return;
    if (current) current->Deactivate();
    // From mode 1, mode 4 arms the pair (zoom, manipulation), and the next release deactivates the
    // first and activates the second. When nothing was current the second is null, and the release
    // leaves no interaction handler active.
    if (once)
        if (auto* transition = dynamic_cast<VglTransitionHandler*>(vgl_find_handler(canvas, kTransition)))
            transition->Arm(target, current);
    target->Activate();
}
