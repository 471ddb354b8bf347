// vgl_bare_loop - the best the GL driver does for the demo's spinning scene, without the view library.
//
//   vgl_bare_loop [WIDTHxHEIGHT] [cylinders=N] [seconds=S] [frames=F]   (1280x1024, 10000, 10, none)
//
// It opens a window with one double-buffered GL canvas of the given size and, from the toolkit's idle
// action, draws frames as fast as it can: clear and light exactly as the demo does, turn the scene by
// 2 degrees about the world's vertical, call the display list of N cylinders (demo_cylinders.h, the same
// geometry the demo draws) and swap. The camera's matrices are computed once, as the demo's canvas fits them.
// It prints "fps FRAMES SECONDS" about every two seconds and quits after S seconds, or once F frames
// are drawn when F is given (for timing it as a whole process). bench/vgl/spin_fps.sh
// sets its figures beside the demo's.
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "examples/vgl_demo/demo_cylinders.h"
#include "examples/vgl_demo/demo_scene.h"
#include "toolkit/toolkit.h"
#include "vgl/AlgMatrix.h"
#include "vgl/VglCamera.h"
#include "vgl/VglClock.h"

namespace {

constexpr unsigned kSceneList = 1;
constexpr double kPeriod = 2.0; // seconds between fps lines

struct Loop {
    TkElement* canvas = nullptr;
    int width = 1280, height = 1024, cylinders = 10000;
    double seconds = 10.0;
    int frameLimit = 0; // 0: none
    AlgMatrix projection, modelview;
    bool compiled = false;
    float angle = 0.0f;
    int frames = 0, drawn = 0;
    double periodStart = 0.0, start = 0.0;
};

Loop loop;

void setUpCamera() {
    VglCamera camera;
    camera.SetBox(-1, 1, -1, 1, 0, DEMO_CYLINDERS_TOP);
    camera.SetUp(0, 0, 1);
    camera.SetAutoFit(true);
    camera.SetViewDir(-1.0f, 2.0f, -1.2f);
    camera.SetAspect(static_cast<float>(loop.width) / static_cast<float>(loop.height));
    camera.GetProjection(loop.projection);
    camera.GetModelview(loop.modelview);
}

void drawFrame() {
    glViewport(0, 0, loop.width, loop.height);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(loop.projection.Data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(loop.modelview.Data());
    SetUpLighting();
    if (!loop.compiled) {
        CompileCylinders(kSceneList, loop.cylinders);
        loop.compiled = true;
    }
    loop.angle += 2.0f;
    glTranslatef(0.0f, 0.0f, DEMO_CYLINDERS_TOP * 0.5f); // about the vertical through the box's centre
    glRotatef(loop.angle, 0.0f, 0.0f, 1.0f);
    glTranslatef(0.0f, 0.0f, -DEMO_CYLINDERS_TOP * 0.5f);
    glCallList(kSceneList);
    tkGLSwapBuffers(loop.canvas);
}

int idle() {
    tkGLMakeCurrent(loop.canvas);
    if (!tkGLIsCurrent(loop.canvas)) return TK_DEFAULT; // not on the screen yet
    drawFrame();
    if (loop.frameLimit > 0 && ++loop.drawn >= loop.frameLimit) return TK_CLOSE;
    const double now = VglClock::GetTime();
    if (loop.frames++ == 0) loop.periodStart = loop.start = now;
    if (now - loop.periodStart >= kPeriod) {
        std::printf("fps %d %.4f\n", loop.frames - 1, now - loop.periodStart);
        std::fflush(stdout);
        loop.frames = 1;
        loop.periodStart = now;
    }
    return now - loop.start >= loop.seconds ? TK_CLOSE : TK_DEFAULT;
}

void parse(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strncmp(a, "cylinders=", 10) == 0)
            loop.cylinders = std::atoi(a + 10);
        else if (std::strncmp(a, "frames=", 7) == 0)
            loop.frameLimit = std::atoi(a + 7);
        else if (std::strncmp(a, "seconds=", 8) == 0)
            loop.seconds = std::atof(a + 8);
        else if (std::sscanf(a, "%dx%d", &loop.width, &loop.height) != 2)
            std::fprintf(stderr, "vgl_bare_loop: ignoring '%s'\n", a);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (tkOpen(&argc, &argv) != 0) {
        std::fputs("vgl_bare_loop: no display\n", stderr);
        return 1;
    }
    parse(argc, argv);
    tkOpenGLCanvas();
    const std::string size = std::to_string(loop.width) + "x" + std::to_string(loop.height);
    const std::string text =
        "bare = dialog { TITLE = \"Vgl Bare Loop\"\n  vbox { canvas = glcanvas { BUFFER = "
        "DOUBLE RASTERSIZE = " +
        size + " } } }";
    if (const char* error = tkLoadBuffer(text.c_str())) {
        std::fprintf(stderr, "vgl_bare_loop: %s\n", error);
        tkClose();
        return 1;
    }
    loop.canvas = tkGetHandle("canvas");
    tkMap(tkGetHandle("bare"));
    setUpCamera();
    tkShowXY(tkGetHandle("bare"), TK_CENTER, TK_CENTER);
    tkSetFunction("IDLE_ACTION", idle);
    tkMainLoop();
    tkClose();
    return 0;
}
