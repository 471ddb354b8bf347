// zbuffer_bench.cpp - the software Z-buffer against Mesa's llvmpipe on the same facets at 1920 x 1080.
//
// Ours: clear the canvas image to grey and zero the depth buffer (zbClearPicture), then for every facet
// zbBeginPolygon, one prjTransformPoint + zbAddVertex per vertex, zbEndPolygon, all in one batch, gathered
// on this thread and scanned on every processor the process may use, where that pays (the "_immediate" rows
// draw each polygon at once, on one core). Mesa: glClear + draw + glFinish + glReadPixels (llvmpipe takes
// LP_NUM_THREADS, by default every processor). Both are timed in wall-clock time; the CPU time of our rows
// that may use helper threads is that of the whole process. The counter "agree" is the fraction of pixels on
// which the two pictures have the same colour.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/zbuffer/bench_scenes.h"
#include "bench/zbuffer/mesa_renderer.h"
#include "canvas2d/canvas2d.h"
#include "model/model_list.h"
#include "picture/model_drawing.h"
#include "picture/model_picture.h"
#include "zbuffer/batch.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

using SceneMaker = BenchScene (*)(int, int, bool);

void clearPicture() {
    c2dBackground(PICTURE_BACKGROUND);
    zbClearPicture(zbSnapshotRaster(), ZB_ALL_THREADS);
}

void renderOurs(const BenchScene& scene, bool batch = true) {
    clearPicture();
    if (batch) zbBeginBatch(ZB_ALL_THREADS);
    for (const Facet& f : scene.facets) {
        zbBeginPolygon(f.color);
        for (int i = 0; i < f.count; ++i) {
            double x = f.v[i][0], y = f.v[i][1], z = f.v[i][2];
            prjTransformPoint(x, y, z);
            zbAddVertex(x, y, z);
        }
        zbEndPolygon();
    }
    if (batch) zbEndBatch();
}

double agreement(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::size_t same = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        same += a[i] == b[i];
    return double(same) / a.size();
}

void BM_Ours(benchmark::State& state, SceneMaker make, bool batch) {
    prjWidth = kWidth;
    prjHeight = kHeight;
    const BenchScene scene = make(kWidth, kHeight, false);
    if (!zbInit()) {
        state.SkipWithError("zbInit failed");
        return;
    }
    std::vector<std::uint32_t> image(static_cast<std::size_t>(kWidth) * kHeight);
    Canvas2D* canvas = c2dCreate(image.data(), kWidth, kHeight);
    c2dActivate(canvas);
    for (auto _ : state) {
        renderOurs(scene, batch);
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["facets"] = double(scene.facets.size());
    MesaRenderer mesa(kWidth, kHeight);
    if (mesa.ok()) {
        mesa.load(scene);
        mesa.render();
        state.counters["agree"] = agreement(image, mesa.picture());
    }
    c2dKill(canvas);
}

void BM_Mesa(benchmark::State& state, SceneMaker make) {
    prjWidth = kWidth;
    prjHeight = kHeight;
    const BenchScene scene = make(kWidth, kHeight, false);
    MesaRenderer mesa(kWidth, kHeight);
    if (!mesa.ok()) {
        state.SkipWithError("no OSMesa context");
        return;
    }
    mesa.load(scene);
    mesa.render(); // compiles the shaders before timing
    state.SetLabel(mesa.rendererName());
    for (auto _ : state)
        mesa.render();
    state.counters["facets"] = double(scene.facets.size());
}

// The whole pipeline from the primitives: each Circ and Quad emits its facets (faceting and shading
// included). "same" is 1 when the picture equals the one drawn from the prepared facets.
void BM_OursFromPrimitives(benchmark::State& state, SceneMaker make) {
    prjWidth = kWidth;
    prjHeight = kHeight;
    const BenchScene scene = make(kWidth, kHeight, true);
    if (!zbInit()) {
        state.SkipWithError("zbInit failed");
        clearModel();
        return;
    }
    std::vector<std::uint32_t> image(static_cast<std::size_t>(kWidth) * kHeight);
    Canvas2D* canvas = c2dCreate(image.data(), kWidth, kHeight);
    c2dActivate(canvas);
    for (auto _ : state) {
        clearPicture();
        drawModelZbuffer(nullptr, false, ZB_ALL_THREADS);
        benchmark::DoNotOptimize(image.data());
    }
    const std::vector<std::uint32_t> fromPrimitives = image;
    renderOurs(scene);
    state.counters["same"] = fromPrimitives == image ? 1 : 0;
    c2dKill(canvas);
    clearModel();
}

} // namespace

BENCHMARK_CAPTURE(BM_Ours, b_200_solids, overlappingSolids, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_Ours, b_200_solids_immediate, overlappingSolids, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OursFromPrimitives, b_200_solids, overlappingSolids)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_Mesa, b_200_solids, overlappingSolids)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Ours, c_10000_cylinders, manyCylinders, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_Ours, c_10000_cylinders_immediate, manyCylinders, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_OursFromPrimitives, c_10000_cylinders, manyCylinders)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_Mesa, c_10000_cylinders, manyCylinders)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
