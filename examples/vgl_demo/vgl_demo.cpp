// vgl_demo - the view library on a toolkit window, without the viewer.
//
//   vgl_demo [WIDTHxHEIGHT]     (the canvas's size, 400x300 unless given)
//
// It opens the dialog "Vgl Demo" holding one GL canvas, puts a VglIupCanvas with a fitted camera on it,
// draws a lit box on a floor through the canvas's redraw phases, picks with a VglCSelectionHandler on a left
// click, and logs every event that reaches the canvas's hub on standard output (demo_log.h). Its first line,
// "ready X Y W H", gives the canvas's screen position and size once it is on the screen.
//
// Commands (keys on the dialog; the canvas takes the keyboard once clicked):
//   Ctrl+W  warp the pointer to (0.25, 0.75) of the canvas     Ctrl+C  hide / show the cursor
//   Ctrl+S  start / stop spinning the box (a repeating idle task)
//   Ctrl+D  delete the canvas (its window stays, with nothing behind it)
//   Ctrl+Q or Escape  quit
// To try another handler, add it beside the picker in createCanvas and a command that switches the active
// one (VglHandler::Activate / Deactivate).
#include <GL/gl.h>

#include <cstdio>
#include <string>

#include "examples/vgl_demo/demo_log.h"
#include "examples/vgl_demo/demo_scene.h"
#include "toolkit/toolkit.h"
#include "vgl/VglCamera.h"
#include "vgl/VglIupCanvas.h"
#include "vgl/handlers/VglCSelectionHandler.h"
#include "vgl/handlers/VglModelRotation.h"

namespace {

constexpr int kCtrlC = 3, kCtrlD = 4, kCtrlQ = 17, kCtrlS = 19, kCtrlW = 23, kEscape = 27;

struct Demo {
    TkElement* element = nullptr;
    VglCamera camera;
    VglIupCanvas* canvas = nullptr;
    VglCSelectionHandler* picker = nullptr;
    VglModelRotation turntable; // about the world's vertical: SetUpVector(0, 0, 1) in createCanvas
    int redraws = 0;
    bool spinning = false;
    bool cursorHidden = false;
};

Demo demo;

// ---- Drawing -----------------------------------------------------------------------------------------

void redraw(void*) {
    SetUpLighting();
    DrawScene();
    if (demo.redraws++ == 0)
        Say("ready %d %d %d %d", tkGetInt(demo.element, "X"), tkGetInt(demo.element, "Y"),
            demo.canvas->GetWidth(), demo.canvas->GetHeight());
    else if (!demo.spinning)
        Say("redraw %d", demo.redraws);
}

// A selection render: the same scene, with a name stack for its names; no matrices are loaded here.
void renderForSelection(void*) {
    glInitNames();
    glPushName(0);
    DrawScene();
    glPopName();
}

// The repeating idle task: a turntable. Each run builds one small rotation about the world's vertical (+z)
// through the box's centre, hands it to the camera, and asks for a redraw (merged with any other request
// into one redraw at the next idle pass).
void spin(void*) {
    demo.turntable.ResetAbout(&demo.camera, demo.camera.GetBoxCenter());
    demo.turntable.AddAngleY(2.0f);
    demo.turntable.Apply(&demo.camera);
    demo.canvas->PostRedraw();
}

// ---- Canvas ------------------------------------------------------------------------------------------

void createCanvas() {
    demo.camera.SetBox(-1, 1, -1, 1, 0, 1);
    demo.camera.SetViewDir(-1.0f, 2.0f, -1.2f);
    demo.camera.SetUp(0, 0, 1);
    demo.camera.SetAutoFit(true);
    demo.turntable.SetUpVector(0, 0, 1);
    demo.canvas = new VglIupCanvas(demo.element, &demo.camera);
    demo.canvas->SetRedrawFunc(redraw, nullptr);
    demo.picker = new VglCSelectionHandler(demo.canvas, 512, 5.0, 5.0);
    demo.picker->SetRenderFunc(renderForSelection, nullptr);
    demo.canvas->AddHandler(demo.picker, -1);
    InstallLog(demo.canvas, demo.picker);
}

void deleteCanvas() {
    delete demo.canvas; // detaches the picker and drops the queued idle tasks
    delete demo.picker;
    demo.canvas = nullptr;
    demo.picker = nullptr;
    demo.spinning = false;
}

// ---- Commands ----------------------------------------------------------------------------------------

void toggleSpin() {
    demo.spinning = !demo.spinning;
    if (demo.spinning)
        demo.canvas->AddIdle(spin, nullptr, VGL_IDLE_REPEAT);
    else
        demo.canvas->RemoveIdle(spin, nullptr);
    Say(demo.spinning ? "spin on" : "spin off");
}

void toggleCursor() {
    demo.cursorHidden = !demo.cursorHidden;
    demo.canvas->ShowCursor(!demo.cursorHidden);
    Say(demo.cursorHidden ? "cursor hidden" : "cursor shown");
}

int onKey(TkElement*, int key) {
    if (key == kCtrlQ || key == kEscape) return TK_CLOSE;
    if (!demo.canvas) return TK_DEFAULT; // deleted: only quitting is left
    switch (key) {
    case kCtrlW:
        demo.canvas->WarpPointer(0.25f, 0.75f);
        Say("warp");
        break;
    case kCtrlS:
        toggleSpin();
        break;
    case kCtrlC:
        toggleCursor();
        break;
    case kCtrlD:
        deleteCanvas();
        Say("deleted");
        break;
    default:
        break;
    }
    return TK_DEFAULT;
}

std::string description(const char* size) {
    return std::string("demo = dialog { TITLE = \"Vgl Demo\" K_ANY = demoKey\n"
                       "  vbox { canvas = glcanvas { BUFFER = DOUBLE RASTERSIZE = ") +
           size + " } } }";
}

} // namespace

int main(int argc, char** argv) {
    const char* size = argc > 1 ? argv[1] : "400x300";
    if (tkOpen(&argc, &argv) != 0) {
        std::fputs("vgl_demo: no display\n", stderr);
        return 1;
    }
    tkOpenGLCanvas();
    if (const char* error = tkLoadBuffer(description(size).c_str())) {
        std::fprintf(stderr, "vgl_demo: %s\n", error);
        tkClose();
        return 1;
    }
    tkSetFunction("demoKey", onKey);
    demo.element = tkGetHandle("canvas");
    tkMap(tkGetHandle("demo"));
    createCanvas();
    tkShowXY(tkGetHandle("demo"), TK_CENTER, TK_CENTER);
    tkMainLoop();
    deleteCanvas();
    tkClose();
    return 0;
}
