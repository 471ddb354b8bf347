// vgl_api.h - the plain functions through which an application drives a 3D view canvas.
//
// The application holds a canvas handle (VglCanvas*) and never touches the view library's classes: it
// creates the canvas on a toolkit GL canvas element, registers its callbacks, asks for redraws, sets the
// camera for its view commands and switches the interaction mode. Positions given to the callbacks are
// normalised canvas coordinates (x 0 left .. 1 right, y 0 bottom .. 1 top); sizes are pixels.
//
// The default handler set, in list order: "ManipHandler" (VglManipHandler), "ZoomManipHandler"
// (VglZoomManipHandler, the manipulation handler's transform centre), "NavigHandler" (VglNavigHandler with
// top speed 0.2 and acceleration 0.2), "VglCSelectionHandler" (512-word buffer, 5 x 5 pixel pick region) and
// "TransitionHandler" (always active; makes modes 2 and 4 last one gesture). After creation the
// manipulation handler is current.
//
// vgl_canvas_create is in the toolkit binding's library (prizma_vgl_tk); the others need no toolkit.
#pragma once

#include "vgl/VglCallbacks.h"

class VglCanvas;
class VglHandler;
struct TkElement;

// Interaction modes (vgl_set_mode).
constexpr int VGL_MODE_NONE = 0;       // no interaction handler
constexpr int VGL_MODE_MANIP = 1;      // turn, move, scale the model
constexpr int VGL_MODE_MANIP_ONCE = 2; // manipulation for one gesture, then back
constexpr int VGL_MODE_ZOOM = 3;       // rubber-band zoom
constexpr int VGL_MODE_ZOOM_ONCE = 4;  // zoom for one gesture, then back
constexpr int VGL_MODE_NAVIGATION = 5; // walk through the scene
constexpr int VGL_MODE_SELECTION = 6;  // pick on a left click

// ---- Canvas --------------------------------------------------------------------------------------------
VglCanvas* vgl_canvas_create(TkElement* element); // a camera, a canvas on the element, the default handlers
// Deletes a canvas made by vgl_canvas_create with its camera and its default handlers (the toolkit element
// stays). Handlers the application added itself are detached, not deleted.
void vgl_canvas_destroy(VglCanvas* canvas);
void vgl_set_reshape_func(VglCanvas* canvas, VglReshapeFunc func, void* data);
void vgl_set_redraw_func(VglCanvas* canvas, VglRedrawFunc func, void* data);
void vgl_set_mouse_button_func(VglCanvas* canvas, VglMouseButtonFunc func, void* data);
void vgl_set_mouse_motion_func(VglCanvas* canvas, VglMouseMotionFunc func, void* data);
void vgl_redraw(VglCanvas* canvas);      // immediate redraw and buffer swap
void vgl_post_redraw(VglCanvas* canvas); // one redraw at the next idle pass, merged with other requests

// ---- Camera --------------------------------------------------------------------------------------------
void vgl_set_parallel(VglCanvas* canvas, int parallel);
void vgl_set_up(VglCanvas* canvas, float x, float y, float z);
void vgl_set_angle(VglCanvas* canvas, float degrees);
void vgl_set_box(VglCanvas* canvas, float xmin, float xmax, float ymin, float ymax, float zmin, float zmax);
void vgl_set_view_dir(VglCanvas* canvas, float x, float y, float z);
void vgl_fit(VglCanvas* canvas, float x, float y, float z, float factor); // auto-fit along (x, y, z)
void vgl_reset_view(VglCanvas* canvas); // model transform back to the identity, zoom history cleared
// The distance from the eye to the plane of interest (world units): for a fitted view, to the box's centre.
float vgl_get_focal_distance(VglCanvas* canvas);

// ---- Handlers and modes --------------------------------------------------------------------------------
void vgl_set_mode(VglCanvas* canvas, int mode);                    // VGL_MODE_...; others do nothing
VglHandler* vgl_find_handler(VglCanvas* canvas, const char* name); // the first with that class name
VglCanvas* vgl_install_default_handlers(VglCanvas* canvas);        // returns the canvas
// The walk's top speed along the line of sight (world units per second) and its acceleration (world units per
// second squared), as "NavigHandler" starts from; its '+', '-' and 'i' keys scale both from there. Nothing
// when the canvas has no navigation handler.
void vgl_set_walk_speed(VglCanvas* canvas, float maxSpeed, float acceleration);
