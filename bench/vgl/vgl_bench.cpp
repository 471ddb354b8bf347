// Per-event and per-frame costs of the view library core: matrix products, the camera's matrices (cached and
// recomputed), dispatch of a motion event through a handler list, and a burst of redraw requests.
#include <benchmark/benchmark.h>

#include <vector>

#include "vgl/AlgMatrix.h"
#include "vgl/VglCamera.h"
#include "vgl/VglNotifier.h"
#include "vgl/handlers/VglHandler.h"

namespace {

class CountingHub : public VglNotifier {
public:
    CountingHub() : VglNotifier(nullptr) {}
    ~CountingHub() override { Shutdown(); }
    void IdleTaskAdded() override {}
    void IdleTaskRemoved() override {}
};

class PassingHandler : public VglHandler {
public:
    const char* GetClassName() override { return "Passing"; }
    int OnMouseMotion(int, float x, float y) override {
        sum += x + y;
        return 1;
    }
    float sum = 0;
};

void BM_MatrixMultiply(benchmark::State& state) {
    AlgMatrix a, b;
    b.Rotate(10, 1, 2, 3);
    for (auto _ : state) {
        a.Multiply(b);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_MatrixMultiply);

void BM_MatrixInvert(benchmark::State& state) {
    AlgMatrix m;
    m.Frustum(-1, 1, -1, 1, 1, 10);
    m.Rotate(30, 1, 1, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(m.Inverse());
}
BENCHMARK(BM_MatrixInvert);

VglCamera& fittedCamera() {
    static VglCamera* camera = [] {
        auto* c = new VglCamera;
        c->SetBox(0, 10, 0, 10, 0, 3);
        c->SetAngle(10);
        c->SetAutoFit(true);
        c->SetFitFactor(1.3f);
        c->RotateAboutFocus(20, 1, 1, 0);
        return c;
    }();
    return *camera;
}

// What every redraw costs once the window is cached.
void BM_CameraFrameMatrices(benchmark::State& state) {
    VglCamera& camera = fittedCamera();
    AlgMatrix p, mv;
    for (auto _ : state) {
        camera.GetProjection(p);
        camera.GetModelview(mv);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(mv);
    }
}
BENCHMARK(BM_CameraFrameMatrices);

// A frame after a change: the fit and the stereo budget are recomputed.
void BM_CameraRecomputeFit(benchmark::State& state) {
    VglCamera& camera = fittedCamera();
    AlgMatrix p;
    float aspect = 1.0f;
    for (auto _ : state) {
        aspect = aspect == 1.0f ? 1.5f : 1.0f;
        camera.SetAspect(aspect);
        camera.GetProjection(p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_CameraRecomputeFit);

// One motion event through N active handlers, each passing it on, and the application callback.
void BM_HubMotionDispatch(benchmark::State& state) {
    CountingHub hub;
    std::vector<PassingHandler> handlers(static_cast<size_t>(state.range(0)));
    for (auto& h : handlers)
        hub.AddHandler(&h, -1);
    hub.SetMouseMotionFunc([](int, float, float, void*) {}, nullptr);
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 0.9f ? 0.0f : x + 0.001f;
        hub.MotionEvent(x, 0.5f, 0, 0);
    }
    hub.RemoveAllHandlers();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HubMotionDispatch)->Arg(1)->Arg(5)->Arg(50);

// A burst of motion events each asking for a redraw, then the idle pass: the requests merge into one task.
void BM_RedrawRequestBurst(benchmark::State& state) {
    CountingHub hub;
    int redraws = 0;
    auto redraw = [](void* n) { ++*static_cast<int*>(n); };
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            hub.AddIdle(redraw, &redraws, 1);
        hub.RunIdle();
    }
    if (redraws != static_cast<int>(state.iterations())) state.SkipWithError("requests did not merge");
}
BENCHMARK(BM_RedrawRequestBurst)->Arg(1)->Arg(100);

} // namespace

BENCHMARK_MAIN();
