// load_cycles.cpp - loads model files over and over in one process, drawing a small software snapshot of
// each, and reports the resident size: after the first cycle, after the warm-up cycles and at the end.
//
//   prizma_load_cycles CYCLES [--size WxH] MODEL...
//
// One cycle reads every model in turn (readModel), renders it (renderModelPicture, the whole-model camera)
// and deletes it (clearModel). The warm-up is the first tenth of the cycles (at least 2): by then every
// buffer that is kept for reuse has its largest size. Exit status 1 when the resident size grew by more
// than 1 MiB after the warm-up (not checked under AddressSanitizer, whose quarantine holds freed memory on
// purpose), 2 on bad arguments; leaks are LeakSanitizer's to report, at exit.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

#include "model/model_list.h"
#include "model/model_reader.h"
#include "picture/model_picture.h"

namespace {

long residentKiB() {
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return -1;
    long size = 0, resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Reads, draws and deletes one model; false when the file cannot be opened.
bool cycleOne(const char* path, int width, int height, std::vector<std::uint32_t>& pixels) {
    FILE* in = std::fopen(path, "r");
    if (!in) return false;
    readModel(in);
    std::fclose(in);
    if (modelHead) {
        const double view[3] = {0.6, 1.0, -0.8};
        renderModelPicture(fitModelCamera(view, true, 30.0, width, height), width, height, pixels.data(), 4);
    }
    clearModel();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int width = 160, height = 120, first = 2;
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc > 3 && !std::strcmp(argv[2], "--size")) {
        if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0 ||
            width > 4096 || height > 4096)
            first = argc; // bad size
        else
            first = 4;
    }
    if (cycles < 1 || first >= argc) {
        std::fprintf(stderr, "usage: prizma_load_cycles CYCLES [--size WxH] MODEL...\n");
        return 2;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const int warmUp = cycles / 10 > 2 ? cycles / 10 : 2;
    long afterFirst = 0, afterWarmUp = 0;
    // the reader's diagnostics for the broken fixtures would fill the log: standard output is closed
    std::fflush(stdout);
    if (!std::freopen("/dev/null", "w", stdout)) return 2;
    for (int c = 1; c <= cycles; ++c) {
        for (int m = first; m < argc; ++m) {
            if (!cycleOne(argv[m], width, height, pixels)) {
                std::fprintf(stderr, "prizma_load_cycles: cannot open %s\n", argv[m]);
                return 2;
            }
        }
        if (c == 1) afterFirst = residentKiB();
        if (c == warmUp) afterWarmUp = residentKiB();
    }
    const long last = residentKiB();
    std::fprintf(stderr,
                 "%d cycles of %d models: resident %ld KiB after cycle 1, %ld KiB after cycle %d, %ld KiB "
                 "after cycle %d\n",
                 cycles, argc - first, afterFirst, afterWarmUp, warmUp, last, cycles);
#if defined(__SANITIZE_ADDRESS__)
    return 0;
#else
    if (cycles > warmUp && last - afterWarmUp > 1024) {
        std::fprintf(stderr, "prizma_load_cycles: the resident size grew by %ld KiB after the warm-up\n",
                     last - afterWarmUp);
        return 1;
    }
    return 0;
#endif
}
