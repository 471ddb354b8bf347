// coarse_agreement_bench.cpp - how closely the frames drawn while a button is held keep to the still frames
// of the same views, and what each costs, for a large model on Mesa's llvmpipe (OSMesa).
//
// For each view of a table (the whole model from above, tilted, turned, from far, near, low over it) it
// draws the still frame and the coarse one through the software scene and prints the median time of each,
// the largest difference of a channel's mean over any 16 x 16 tile of the two frames, and how many tiles
// differ by more than 8 levels. The first coarse frame, which makes the stand-ins, is timed on its own.
// PRIZMA_BENCH_PICTURES=<prefix> writes each view's pair as <prefix><view>-still.ppm and -coarse.ppm.
//   coarse_agreement_bench <model.prz> [width, 900] [height, 650]
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/glview/scene_bench.h"
#include "glview/software_scene.h"
#include "model/model_list.h"
#include "picture/model_cells.h"

namespace {

struct View {
    const char* name;
    double tilt, turn; // degrees from straight down, and about the vertical
    double distance;   // as a share of the distance that shows the whole model
    double dx, dy;     // where it looks, as shares of the model's size from its middle
};

const View kViews[] = {
    {"top", 0, 0, 1, 0, 0},
    {"oblique", 30, 0, 1, 0, 0},
    {"turned", 45, 30, 1, 0, 0},
    {"low", 70, 10, 1, 0, 0},
    {"far", 30, 0, 3, 0, 0},
    {"close", 40, 20, 0.25, 0.1, 0.1},
    {"closer", 55, 45, 0.08, -0.2, 0},
    {"along", 60, 0, 0.4, 0, 0},
};

std::vector<unsigned char> readFrame(int width, int height) {
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

void writeFrame(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (int y = height - 1; y >= 0; --y)
        std::fwrite(rgb.data() + static_cast<size_t>(y) * width * 3, 1, static_cast<size_t>(width) * 3, out);
    std::fclose(out);
}

// The largest difference of a channel's mean over a 16 x 16 tile, and the tiles over 8 levels.
void compare(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int width, int height,
             double& worst, int& over) {
    worst = 0;
    over = 0;
    for (int ty = 0; ty + 16 <= height; ty += 16)
        for (int tx = 0; tx + 16 <= width; tx += 16) {
            double tile = 0;
            for (int c = 0; c < 3; ++c) {
                long sa = 0, sb = 0;
                for (int y = ty; y < ty + 16; ++y)
                    for (int x = tx; x < tx + 16; ++x) {
                        const size_t i = (static_cast<size_t>(y) * width + x) * 3 + c;
                        sa += a[i];
                        sb += b[i];
                    }
                tile = std::max(tile, std::fabs(double(sa - sb)) / 256.0);
            }
            worst = std::max(worst, tile);
            over += tile > 8.0;
        }
}

} // namespace

int main(int argc, char** argv) {
    SceneBench bench;
    if (const int status = startSceneBench("coarse_agreement_bench", argc, argv, bench)) return status;
    const int width = bench.width, height = bench.height;
    if (!softwareSceneSuits(modelLength())) {
        std::fprintf(stderr, "coarse_agreement_bench: the model is not drawn by the software scene\n");
        return 1;
    }
    const char* pictures = std::getenv("PRIZMA_BENCH_PICTURES");
    bool first = true;
    for (const View& v : kViews) {
        lookAtModel(width, height, v.tilt, v.turn, v.distance, v.dx, v.dy);
        benchFrame(); // the cells and buffers made
        const double still = medianBenchFrame(3);
        const std::vector<unsigned char> stillPixels = readFrame(width, height);
        noteSceneButton(true);
        const double firstCoarse = benchFrame();
        awaitRayBins(); // as the viewer makes them while idle
        const double coarse = medianBenchFrame(3);
        const std::vector<unsigned char> coarsePixels = readFrame(width, height);
        noteSceneButton(false);
        double worst;
        int over;
        compare(stillPixels, coarsePixels, width, height, worst, over);
        std::printf("%ld primitives, %dx%d, %-8s still %.4f s, coarse %.4f s%s%.4f s), worst tile %5.1f, "
                    "%d tiles over 8\n",
                    modelLength(), width, height, v.name, still, coarse, first ? " (first " : " (",
                    firstCoarse, worst, over);
        first = false;
        if (pictures) {
            writeFrame(std::string(pictures) + v.name + "-still.ppm", stillPixels, width, height);
            writeFrame(std::string(pictures) + v.name + "-coarse.ppm", coarsePixels, width, height);
        }
    }
    clearModel();
    return 0;
}
