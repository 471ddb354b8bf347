// software_scene_bench.cpp - a large model's frames on Mesa's llvmpipe (OSMesa), as the viewer draws them:
//   still    a still frame of the whole model (drawModelScene: the software scene where it applies) and
//            glFinish; the median of five
//   coarse   the same while a button is held (rays for the cells of more primitives than pixels)
//   close    a still frame from inside the model, near its middle, looking along a row (most of the model
//            out of view)
//   snapshot the snapshot's own picture of the first view (renderModelPicture), for comparison
// The camera looks at the whole model from above, tilted by 30 degrees so that the walls show, as
// scene_list_bench does. PRIZMA_SOFTWARE_SCENE=0 draws with OpenGL instead (slow: one frame each). For a
// profile of one kind of frame, PRIZMA_BENCH_FRAMES=still or =coarse draws twenty of that kind alone.
//   software_scene_bench <model.prz> [width, 900] [height, 650]
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "bench/glview/scene_bench.h"
#include "glview/software_scene.h"
#include "model/model_list.h"
#include "picture/model_picture.h"
#include "snapshot/snapshot_readback.h"

namespace {

void insideModel(int width, int height) {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    modelBox(xmin, xmax, ymin, ymax);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(60.0, double(width) / height, 0.5, 2000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const double x = (xmin + xmax) / 2.0, y = (ymin + ymax) / 2.0;
    gluLookAt(x, y + 5.0, 12.0, x + 100.0, y + 5.0, 6.0, 0.0, 0.0, 1.0);
    glViewport(0, 0, width, height);
}

// The processor time of every thread of the process so far.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

} // namespace

int main(int argc, char** argv) {
    SceneBench bench;
    if (const int status = startSceneBench("software_scene_bench", argc, argv, bench)) return status;
    const int width = bench.width, height = bench.height;
    const bool software = softwareSceneSuits(modelLength());
    const int count = software ? 5 : 1;
    lookAtModel(width, height, 30.0);
    benchFrame(); // the cells and buffers made
    if (const char* only = std::getenv("PRIZMA_BENCH_FRAMES")) {
        noteSceneButton(std::strcmp(only, "coarse") == 0);
        const double cpu = processSeconds();
        const double wall = medianBenchFrame(20);
        std::printf("%s: %.4f s, processor %.4f s a frame\n", only, wall, (processSeconds() - cpu) / 20);
        return 0;
    }
    const double still = medianBenchFrame(count);
    noteSceneButton(true);
    const double coarse = medianBenchFrame(count);
    noteSceneButton(false);
    SnapshotCamera camera{};
    snapshotCameraFromGL(camera);
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    double start = benchSeconds();
    renderModelPicture(camera, width, height, pixels.data(), ZB_ALL_THREADS);
    const double snapshot = benchSeconds() - start;
    insideModel(width, height);
    const double close = medianBenchFrame(count);
    std::printf("%s, %ld primitives, %dx%d: still %.4f s, coarse %.4f s, close %.4f s, snapshot %.4f s\n",
                software ? "software scene" : "OpenGL", modelLength(), width, height, still, coarse, close,
                snapshot);
    clearModel();
    return 0;
}
