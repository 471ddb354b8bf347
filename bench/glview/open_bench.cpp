// open_bench.cpp - opening a large model as the viewer does, to its first frame, on Mesa's llvmpipe
// (OSMesa), each step timed:
//   read     the file read as one version of it and its model taken (readModelFile, readModel)
//   extent   the check that the model can be fitted (modelExtentFault)
//   frame    the first frame of the whole model (drawModelScene and glFinish: the software scene's cells
//            made, then drawn), from the benches' view of the whole model
//   open     all of them
// then the process's peak memory. PRIZMA_BENCH_OPENS=<n> opens the model n times (the model cleared
// between), for a profile; the medians are printed.
//   open_bench <model.prz> [width, 900] [height, 650]
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/glview/scene_bench.h"
#include "model/model_extent.h"
#include "model/model_file_text.h"
#include "model/model_list.h"

namespace {

// The peak resident memory of this process in MB, from /proc.
double peakMB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
    std::fclose(f);
    return kb / 1024.0;
}

struct Times {
    std::vector<double> read, extent, frame, open;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One open of the model at path; false when it does not read or cannot be fitted.
bool openOnce(const char* path, int width, int height, Times& times) {
    clearModel();
    const double start = benchSeconds();
    const ModelFault read = readModelFile(path, [](FILE* stream) { return readModel(stream); });
    const double readDone = benchSeconds();
    ModelExtent extent{};
    if (!read.ok() || !modelHead || modelExtentFault(extent)) return false;
    const double extentDone = benchSeconds();
    modelListValid = 0;
    lookAtModel(width, height, 30.0);
    const double frame = benchFrame();
    times.read.push_back(readDone - start);
    times.extent.push_back(extentDone - readDone);
    times.frame.push_back(frame);
    times.open.push_back(extentDone - start + frame);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    SceneBench bench;
    if (const int status = startBenchContext("open_bench", argc, argv, bench)) return status;
    const int width = bench.width, height = bench.height;
    setUpSceneGL();
    const char* opens = std::getenv("PRIZMA_BENCH_OPENS");
    const int count = opens ? std::max(1, std::atoi(opens)) : 1;
    Times times;
    for (int i = 0; i < count; ++i) {
        if (!openOnce(argv[1], width, height, times)) {
            std::fprintf(stderr, "open_bench: cannot open %s\n", argv[1]);
            return 1;
        }
    }
    std::printf(
        "%ld primitives, %dx%d: read %.3f s, extent %.3f s, frame %.3f s, open %.3f s, peak %.0f MB\n",
        modelLength(), width, height, median(times.read), median(times.extent), median(times.frame),
        median(times.open), peakMB());
    clearModel();
    return 0;
}
