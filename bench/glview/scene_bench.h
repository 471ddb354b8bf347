// scene_bench.h - what the benches of a large model's software scene on Mesa's llvmpipe (OSMesa) share:
// their start (the arguments "<model.prz> [width height]", a context of that size, the model read and the
// scene's light set up), the camera on the whole model and the timing of frames.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/frame_memory.h"
#include "glview/scene_gl.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "vgl/VglOsMesaContext.h"
#include "zbuffer/batch.h"

struct SceneBench {
    int width = 900, height = 650;
    std::unique_ptr<VglOsMesaContext> context;
};

// The bench called name started from its arguments as far as its context, the model not read; the status
// to exit with when it cannot start (2: wrong arguments, 1: no context; said on standard error), else 0.
inline int startBenchContext(const char* name, int argc, char** argv, SceneBench& bench) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <model.prz> [width height]\n", name);
        return 2;
    }
    keepFreedMemoryForReuse(); // as the viewer does
    if (argc > 3) {
        bench.width = std::atoi(argv[2]);
        bench.height = std::atoi(argv[3]);
    }
    bench.context = std::make_unique<VglOsMesaContext>(bench.width, bench.height);
    if (!bench.context->Ok()) {
        std::fprintf(stderr, "%s: no OSMesa context\n", name);
        return 1;
    }
    return 0;
}

// Starts the bench called name from its arguments, with its model read; the status to exit with when it
// cannot start (2: wrong arguments, 1: no context or no model; said on standard error), else 0.
inline int startSceneBench(const char* name, int argc, char** argv, SceneBench& bench) {
    if (const int status = startBenchContext(name, argc, argv, bench)) return status;
    FILE* in = std::fopen(argv[1], "r");
    const bool read = in && readModel(in).ok() && modelHead;
    if (in) std::fclose(in);
    if (!read) {
        std::fprintf(stderr, "%s: cannot read %s\n", name, argv[1]);
        return 1;
    }
    setUpSceneGL();
    return 0;
}

inline double benchSeconds() {
    using clock = std::chrono::steady_clock;
    return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

// The camera on the whole model from above (with the benches' 10-degree view at the distance that shows it
// all), tilted by tilt degrees from straight down and turned by turn about the vertical; distance scales that
// distance, and the camera looks at the model's middle moved by dx, dy shares of its size.
inline void lookAtModel(int width, int height, double tilt, double turn = 0, double distance = 1,
                        double dx = 0, double dy = 0) {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    modelBox(xmin, xmax, ymin, ymax);
    const double size = std::max(xmax - xmin, ymax - ymin);
    const double away = distance * size * 1.3 / 2.0 / std::tan(5.0 * M_PI / 180.0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(10.0, double(width) / height, away / 10.0, away * 2.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0.0, 0.0, -away);
    glRotated(-tilt, 1.0, 0.0, 0.0);
    glRotated(turn, 0.0, 0.0, 1.0);
    glTranslated(-(xmin + xmax) / 2.0 - dx * size, -(ymin + ymax) / 2.0 - dy * size, 0.0);
    glViewport(0, 0, width, height);
}

// One frame of the model as the viewer draws it, finished: its wall-clock seconds.
inline double benchFrame() {
    const double start = benchSeconds();
    drawModelScene(ZB_ALL_THREADS);
    glFinish();
    return benchSeconds() - start;
}

inline double medianBenchFrame(int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i)
        times.push_back(benchFrame());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
