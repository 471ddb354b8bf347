// vgl_canvas_create.cpp - the one canvas API function that needs the toolkit (see vgl_api.h).
#include "vgl/VglCamera.h"
#include "vgl/VglIupCanvas.h"
#include "vgl/vgl_api.h"

VglCanvas* vgl_canvas_create(TkElement* element) {
    auto* canvas = new VglIupCanvas(element, new VglCamera);
    return vgl_install_default_handlers(canvas);
}
