// large_model_bench.cpp - the snapshot of the large model (examples/generate-large.sh 1000000) at 1920 x 1080,
// as prizma-render draws it: zbInit, clear, camera, every primitive's facets. Reading the model is not timed.
//
// The model is read once from the file named by PRIZMA_LARGE_MODEL, or else from the generator's output.
// The label holds the hashes of the picture and of the depth buffer, to compare two builds' pictures.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/model_list.h"
#include "model/model_reader.h"
#include "picture/model_picture.h"
#include "zbuffer/batch.h"
#include "zbuffer/rasterizer.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

bool loadLargeModel() {
    const char* file = std::getenv("PRIZMA_LARGE_MODEL");
    FILE* in;
    if (file) {
        in = std::fopen(file, "r");
    } else {
        const std::string command =
            std::string("bash '") + PRIZMA_SOURCE_DIR "/examples/generate-large.sh' 1000000";
        in = popen(command.c_str(), "r");
    }
    if (!in) return false;
    const bool complete = readModel(in).ok();
    if (file)
        std::fclose(in);
    else
        pclose(in);
    return complete;
}

void BM_LargeModelSnapshot(benchmark::State& state) {
    if (!loadLargeModel()) {
        state.SkipWithError("cannot read the large model");
        clearModel();
        return;
    }
    const double view[3] = {0.6, 1.0, -0.8};
    const SnapshotCamera camera = fitModelCamera(view, true, 30.0, kWidth, kHeight);
    std::vector<std::uint32_t> image(static_cast<std::size_t>(kWidth) * kHeight);
    ZbRaster raster; // the picture's, as prizma-render's
    for (auto _ : state) {
        if (!renderModelPicture(raster, camera, kWidth, kHeight, image.data(), ZB_ALL_THREADS))
            state.SkipWithError("no raster");
        benchmark::DoNotOptimize(image.data());
    }
    char label[80];
    std::snprintf(label, sizeof label, "image %016llx depth %016llx",
                  static_cast<unsigned long long>(pictureHash(image.data(), image.size())),
                  static_cast<unsigned long long>(pictureHash(raster.depth, image.size())));
    state.SetLabel(label);
    clearModel();
}

} // namespace

BENCHMARK(BM_LargeModelSnapshot)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(5);
