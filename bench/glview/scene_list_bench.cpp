// scene_list_bench.cpp - the model's display list on Mesa's llvmpipe (OSMesa), as the viewer uses it:
//   read     the model file into the model list
//   compile  rebuildModelList (display list 1, or for a large model its instances' records) and glFinish
//   frame    the viewer's model redraw (clear, list 1 or the instances) and glFinish; the median of three
//   select   a selection change in the middle of the model (the list is brought up to date) and glFinish
//   list MB  the growth of the resident memory from before the compile to after the first frame
// PRIZMA_BENCH_DRAWING=lists or =instances draws every model the one way with OpenGL, whatever its size (a
// large one is otherwise drawn by the software scene, software_scene.h).
// The camera looks at the whole model from above, tilted by 30 degrees so that the walls show. The picture's
// hash closes the output: two builds that draw the same pixels print the same hash; with PRIZMA_BENCH_PICTURE
// set to a file name the picture is also saved there (PPM) for a closer look.
//   scene_list_bench <model.prz> [width, 800] [height, 600]
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/frame_memory.h"
#include "bench/glview/scene_bench.h"
#include "glview/picking.h"
#include "glview/scene_gl.h"
#include "glview/software_scene.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/prm.h"
#include "vgl/VglOsMesaContext.h"
#include "zbuffer/batch.h"

namespace {

long residentMB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(f);
    return kb / 1024;
}

// The picture as a binary PPM, top row first, for a comparison of two builds' pictures.
void savePicture(const char* file, const std::vector<std::uint8_t>& rgba, int width, int height) {
    FILE* out = std::fopen(file, "wb");
    if (!out) return;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            std::fwrite(&rgba[(static_cast<size_t>(y) * width + x) * 4], 1, 3, out);
    std::fclose(out);
}

std::uint64_t pictureHash(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (const char* file = std::getenv("PRIZMA_BENCH_PICTURE")) savePicture(file, rgba, width, height);
    std::uint64_t h = 1469598103934665603ull; // FNV-1a
    for (std::uint8_t b : rgba)
        h = (h ^ b) * 1099511628211ull;
    return h;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: scene_list_bench <model.prz> [width height]\n");
        return 2;
    }
    keepFreedMemoryForReuse(); // as the viewer does
    const int width = argc > 3 ? std::atoi(argv[2]) : 800, height = argc > 3 ? std::atoi(argv[3]) : 600;
    VglOsMesaContext context(width, height);
    if (!context.Ok()) {
        std::fprintf(stderr, "scene_list_bench: no OSMesa context\n");
        return 1;
    }
    FILE* in = std::fopen(argv[1], "r");
    double start = benchSeconds();
    if (!in || !readModel(in).ok() || !modelHead) {
        std::fprintf(stderr, "scene_list_bench: cannot read %s\n", argv[1]);
        return 1;
    }
    std::fclose(in);
    const double read = benchSeconds() - start;
    setUpSceneGL();
    if (const char* drawing = std::getenv("PRIZMA_BENCH_DRAWING")) {
        instancedModelMinimum = std::strcmp(drawing, "instances") == 0 ? 0 : LONG_MAX;
        softwareSceneMinimum = LONG_MAX; // OpenGL draws it, whatever its size
    }
    lookAtModel(width, height, 30.0);
    const long before = residentMB();
    start = benchSeconds();
    rebuildModelList();
    glFinish();
    const double compile = benchSeconds() - start;
    double frames[3];
    for (double& f : frames)
        f = benchFrame();
    std::sort(frames, frames + 3);
    const long grown = residentMB() - before;

    // A pick in the middle of the model: the middle cell of the generated grid holds one primitive.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    modelBox(xmin, xmax, ymin, ymax);
    const double gx = std::floor((xmin + xmax) / 20.0) * 10.0 + 5.0;
    const double gy = std::floor((ymin + ymax) / 20.0) * 10.0 + 5.0;
    start = benchSeconds();
    selectPrmAt(gx, gy);
    glFinish();
    const double select = benchSeconds() - start;
    benchFrame();
    const char* drawing = softwareSceneSuits(modelLength())        ? "software scene"
                          : modelLength() >= instancedModelMinimum ? "instances"
                                                                   : "lists";
    std::printf("%s: read %.3f s, compile %.3f s, frame %.3f s, select %.3f s, list %ld MB\n", drawing, read,
                compile, frames[1], select, grown);
    std::printf("picture %016llx (selected: %s)\n",
                static_cast<unsigned long long>(pictureHash(width, height)), selectedPrm ? "one" : "none");
    clearModel();
    return 0;
}
