// vgl_demo - the view library on a toolkit window, without the viewer.
//
//   vgl_demo [WIDTHxHEIGHT] [none|manip|zoom|navig] [cylinders=N] [fps] [spin] [frames=N]
//
// It opens the dialog "Vgl Demo" holding one GL canvas, creates a view canvas on it with the default handler
// set (vgl_canvas_create), draws a lit box on a floor (or, with cylinders=N, N extruded cylinders from display
// list 1) through the canvas's redraw phases, picks with a VglCSelectionHandler of its own on a left click,
// and logs every event that reaches the canvas's hub on standard output (demo_log.h). Its first line,
// "ready X Y W H", gives the canvas's screen position and size once it is on the screen. The canvas is
// 400x300 unless given; the interaction mode is manipulation unless given. With "fps" it prints
// "fps FRAMES SECONDS" about every two seconds while it draws. With "spin" it starts turning the scene (as
// Ctrl+S does) once it is on the screen; with "frames=N" it quits once N frames have been drawn while
// turning (for timing it as a whole process).
//
// Commands (keys on the dialog; the canvas takes the keyboard once clicked):
//   Ctrl+M  manipulation: left drag turns, middle drag moves, Ctrl+right drag scales, right drag twists,
//           wheel scales; release with Shift held to leave it spinning (any key or click stops it)
//   Ctrl+Z  zoom: left drag boxes (Ctrl: centred), middle drag slides, right click back, Shift+right forward
//   Ctrl+N  navigation: w a s d / arrows walk, r f up and down, + - speed, F12 mouse-look, left drag looks
//   Ctrl+X  no interaction handler
//   Ctrl+W  warp the pointer to (0.25, 0.75) of the canvas     Ctrl+C  hide / show the cursor
//   Ctrl+S  start / stop turning the scene (a repeating idle task)
//   Ctrl+D  delete the canvas (its window stays, with nothing behind it)
//   Ctrl+Q or Escape  quit
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "examples/vgl_demo/demo_cylinders.h"
#include "examples/vgl_demo/demo_log.h"
#include "examples/vgl_demo/demo_scene.h"
#include "toolkit/tk_keys.h"
#include "toolkit/toolkit.h"
#include "vgl/VglCamera.h"
#include "vgl/VglCanvas.h"
#include "vgl/VglClock.h"
#include "vgl/handlers/VglCSelectionHandler.h"
#include "vgl/handlers/VglModelRotation.h"
#include "vgl/handlers/VglZoomManipHandler.h"
#include "vgl/vgl_api.h"

namespace {

constexpr int kCtrlC = tkCtrl('C'), kCtrlD = tkCtrl('D'), kCtrlM = tkCtrl('M'), kCtrlN = tkCtrl('N'),
              kCtrlQ = tkCtrl('Q'), kCtrlS = tkCtrl('S'), kCtrlW = tkCtrl('W'), kCtrlX = tkCtrl('X'),
              kCtrlZ = tkCtrl('Z'), kEscape = TK_K_ESC;
constexpr unsigned kSceneList = 1; // the cylinders' display list
constexpr double kFpsPeriod = 2.0; // seconds between fps lines

struct Options {
    const char* size = "400x300";
    int mode = VGL_MODE_MANIP;
    int cylinders = 0; // 0: the box on the floor
    bool fps = false;
    bool spin = false;  // turn from the start
    int frameLimit = 0; // quit after this many frames drawn while turning; 0: never
};

struct Demo {
    Options options;
    TkElement* element = nullptr;
    VglCanvas* canvas = nullptr;
    VglCSelectionHandler* picker = nullptr;
    VglModelRotation turntable; // about the world's vertical: SetUpVector(0, 0, 1) in createCanvas
    int redraws = 0;
    bool spinning = false;
    bool cursorHidden = false;
    bool listCompiled = false;
    int frames = 0; // since fpsStart
    double fpsStart = 0.0;
    int turnedFrames = 0; // drawn while turning
};

Demo demo;

const char* modeName(int mode) {
    switch (mode) {
    case VGL_MODE_MANIP:
        return "manip";
    case VGL_MODE_ZOOM:
        return "zoom";
    case VGL_MODE_NAVIGATION:
        return "navig";
    default:
        return "none";
    }
}

// ---- Drawing -----------------------------------------------------------------------------------------

void toggleSpin(); // Ctrl+S, or the "spin" option once on the screen

void drawContents() {
    if (demo.options.cylinders == 0) {
        DrawScene();
        return;
    }
    if (!demo.listCompiled) {
        CompileCylinders(kSceneList, demo.options.cylinders);
        demo.listCompiled = true;
    }
    glCallList(kSceneList);
}

void countFrame() {
    if (!demo.options.fps) return;
    const double now = VglClock::GetTime();
    if (demo.frames++ == 0) demo.fpsStart = now;
    if (now - demo.fpsStart >= kFpsPeriod) {
        Say("fps %d %.4f", demo.frames - 1, now - demo.fpsStart);
        demo.frames = 1;
        demo.fpsStart = now;
    }
}

void redraw(void*) {
    SetUpLighting();
    drawContents();
    countFrame();
    if (demo.spinning) ++demo.turnedFrames;
    if (demo.redraws++ == 0) {
        Say("ready %d %d %d %d", tkGetInt(demo.element, "X"), tkGetInt(demo.element, "Y"),
            demo.canvas->GetWidth(), demo.canvas->GetHeight());
        if (demo.options.spin) toggleSpin();
    } else if (!demo.spinning && !demo.options.fps)
        Say("redraw %d", demo.redraws);
}

// A selection render: the same scene, with a name stack for its names; no matrices are loaded here.
void renderForSelection(void*) {
    glInitNames();
    glPushName(0);
    if (demo.options.cylinders == 0) {
        DrawScene();
    } else if (demo.listCompiled) {
        glLoadName(DEMO_NAME_BOX);
        glCallList(kSceneList);
    }
    glPopName();
}

void finish(); // the frame limit is reached

// The repeating idle task: a turntable. Each run builds one small rotation about the world's vertical (+z)
// through the scene's centre, hands it to the camera, and asks for a redraw (merged with any other request
// into one redraw at the next idle pass).
void spin(void*) {
    if (demo.options.frameLimit > 0 && demo.turnedFrames >= demo.options.frameLimit) {
        finish();
        return;
    }
    VglCamera* camera = demo.canvas->GetCamera();
    demo.turntable.ResetAbout(camera, camera->GetBoxCenter());
    demo.turntable.AddAngleY(2.0f);
    demo.turntable.Apply(camera);
    demo.canvas->PostRedraw();
}

// ---- Canvas ------------------------------------------------------------------------------------------

void createCanvas() {
    demo.canvas = vgl_canvas_create(demo.element);
    const float top = demo.options.cylinders ? DEMO_CYLINDERS_TOP : 1.0f;
    vgl_set_box(demo.canvas, -1, 1, -1, 1, 0, top);
    vgl_set_up(demo.canvas, 0, 0, 1);
    vgl_fit(demo.canvas, -1.0f, 2.0f, -1.2f, 1.0f);
    vgl_set_redraw_func(demo.canvas, redraw, nullptr);
    demo.turntable.SetUpVector(0, 0, 1);
    if (auto* zoom = dynamic_cast<VglZoomManipHandler*>(vgl_find_handler(demo.canvas, "ZoomManipHandler")))
        zoom->SetCenterRenderFunc(renderForSelection, nullptr);
    demo.picker = new VglCSelectionHandler(demo.canvas, 512, 5.0, 5.0);
    demo.picker->SetRenderFunc(renderForSelection, nullptr);
    demo.canvas->AddHandler(demo.picker, -1);
    InstallLog(demo.canvas, demo.picker);
    vgl_set_mode(demo.canvas, demo.options.mode);
}

void deleteCanvas() {
    vgl_canvas_destroy(demo.canvas); // detaches the picker and drops the queued idle tasks
    delete demo.picker;
    demo.canvas = nullptr;
    demo.picker = nullptr;
    demo.spinning = false;
}

int quit() {
    return TK_CLOSE;
}

// Run from the turning task once the frame limit is reached: the canvas goes (a task may delete its own
// canvas), which leaves the toolkit's idle action free for one that ends the main loop.
void finish() {
    deleteCanvas();
    tkSetFunction("IDLE_ACTION", quit);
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

void setMode(int mode) {
    vgl_set_mode(demo.canvas, mode);
    Say("mode %s", modeName(mode));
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
    case kCtrlM:
        setMode(VGL_MODE_MANIP);
        break;
    case kCtrlZ:
        setMode(VGL_MODE_ZOOM);
        break;
    case kCtrlN:
        setMode(VGL_MODE_NAVIGATION);
        break;
    case kCtrlX:
        setMode(VGL_MODE_NONE);
        break;
    default:
        break;
    }
    return TK_DEFAULT;
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strchr(a, 'x') && a[0] >= '0' && a[0] <= '9')
            o.size = a;
        else if (std::strncmp(a, "cylinders=", 10) == 0)
            o.cylinders = std::atoi(a + 10);
        else if (std::strcmp(a, "fps") == 0)
            o.fps = true;
        else if (std::strcmp(a, "spin") == 0)
            o.spin = true;
        else if (std::strncmp(a, "frames=", 7) == 0)
            o.frameLimit = std::atoi(a + 7);
        else if (std::strcmp(a, "none") == 0)
            o.mode = VGL_MODE_NONE;
        else if (std::strcmp(a, "zoom") == 0)
            o.mode = VGL_MODE_ZOOM;
        else if (std::strcmp(a, "navig") == 0)
            o.mode = VGL_MODE_NAVIGATION;
        else if (std::strcmp(a, "manip") == 0)
            o.mode = VGL_MODE_MANIP;
        else
            std::fprintf(stderr, "vgl_demo: ignoring '%s'\n", a);
    }
    return o;
}

std::string description(const char* size) {
    return std::string("demo = dialog { TITLE = \"Vgl Demo\" K_ANY = demoKey\n"
                       "  vbox { canvas = glcanvas { BUFFER = DOUBLE RASTERSIZE = ") +
           size + " } } }";
}

} // namespace

int main(int argc, char** argv) {
    if (tkOpen(&argc, &argv) != 0) {
        std::fputs("vgl_demo: no display\n", stderr);
        return 1;
    }
    demo.options = parse(argc, argv);
    tkOpenGLCanvas();
    if (const char* error = tkLoadBuffer(description(demo.options.size).c_str())) {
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
