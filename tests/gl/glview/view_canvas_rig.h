// view_canvas_rig.h - a view canvas as the viewer has it (camera, default handlers, the main view's redraw),
// drawing into an off-screen OSMesa buffer, for the view commands, heights and model loading tests.
//
// The log notes "SwapBuffers" for every finished redraw (immediate ones at once, deferred ones when the
// test runs an idle pass with runIdle). Redraws draw the model (or the help overlay) from the model list.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gl/vgl/OsMesaCanvas.h"
#include "glview/help_overlay.h"
#include "glview/scene_gl.h"
#include "model/model_list.h"
#include "unit/vgl/VglRecorders.h"
#include "vgl/VglCamera.h"
#include "vgl/handlers/VglHandler.h"
#include "vgl/vgl_api.h"

class ViewCanvasRig {
public:
    static constexpr int kWidth = 240, kHeight = 180;

    ViewCanvasRig() : camera(new VglCamera), canvas(new OsMesaCanvas(camera, &hub, &log, kWidth, kHeight)) {
        vgl_install_default_handlers(canvas);
        vgl_set_redraw_func(canvas, redraw, nullptr);
        canvas->Resize(kWidth, kHeight);
        canvas->MakeCurrent();
        setUpSceneGL();
    }
    ~ViewCanvasRig() {
        // This hub is not the canvas's own: its handlers are detached before they go, so vgl_canvas_destroy
        // no longer finds them, and they are deleted here.
        std::vector<VglHandler*> handlers;
        for (auto* node = hub.GetHandlers(); node; node = node->next)
            handlers.push_back(node->element);
        hub.RemoveAllHandlers();
        vgl_canvas_destroy(canvas);
        for (VglHandler* handler : handlers)
            delete handler;
        clearModel();
        selectedPrm = nullptr;
        modelListValid = 0;
        helpShown = 0;
        modelSize = 50;
    }
    int swaps() const {
        int n = 0;
        for (const std::string& entry : log)
            n += entry == "SwapBuffers";
        return n;
    }
    void runIdle() { hub.RunIdle(); }
    // The class name of the current interaction handler, or "" (the last active of the four, in order).
    std::string currentHandler() {
        std::string current;
        for (const char* name : {"ManipHandler", "ZoomManipHandler", "NavigHandler", "VglCSelectionHandler"})
            if (vgl_find_handler(canvas, name)->IsActive()) current = name;
        return current;
    }

    std::vector<std::string> log;
    RecordingNotifier hub;
    VglCamera* camera;
    OsMesaCanvas* canvas;

private:
    static void redraw(void*) {
        if (helpOverlayWanted())
            drawHelpOverlay();
        else
            drawModelScene(4);
    }
};
