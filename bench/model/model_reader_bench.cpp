// Reading a generated model of one million circles: our reader against the plain stdio one, its own serial
// path and cat (the bytes read and dropped), in one run.
//
// Before the timed runs, each reader builds the model once: both lists must be identical (a digest of every
// field, front to back), and the first build reports its time, the memory the list takes and the process's
// peak memory. Then Google Benchmark times both readers (the list is cleared outside the timing) and the
// throughput ratio is printed at the end.
#include "model/circ.h"
#include "model/chunked_reader.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/model_walk.h"
#include "model/quad.h"
#include "model/text_scanner.h"
#include "circle_model.h"
#include "plain_reader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int CIRCLES = 1000000;
std::string modelPath;
long modelBytes = 0;

// FNV-1a over every field of every primitive, front to back.
std::uint64_t modelDigest(size_t& count) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* data, size_t size) {
        for (size_t i = 0; i < size; ++i)
            h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    };
    count = 0;
    for (const Prm& p : modelPrms()) {
        mix(&p.kind, sizeof p.kind);
        mix(&p.color, sizeof p.color);
        mix(&p.height, sizeof p.height);
        if (auto c = dynamic_cast<const Circ*>(&p)) {
            mix(&c->cx, sizeof c->cx);
            mix(&c->cy, sizeof c->cy);
            mix(&c->radius, sizeof c->radius);
        } else if (auto q = dynamic_cast<const Quad*>(&p)) {
            mix(q->vtx, sizeof q->vtx);
        }
        ++count;
    }
    return h;
}

// Resident and peak memory of this process in MB, from /proc.
double procStatusMB(const char* field) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    double kb = -1;
    size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0) kb = std::atof(line + n + 1);
    }
    std::fclose(f);
    return kb / 1024.0;
}

// Reads the model with a reader; bufferSize 0 keeps stdio's own buffer (4 KiB for a file here).
int readFile(int (*reader)(FILE*), size_t bufferSize = 0) {
    static std::vector<char> buffer;
    FILE* in = std::fopen(modelPath.c_str(), "r");
    if (!in) std::perror(modelPath.c_str()), std::exit(1);
    if (bufferSize) {
        buffer.resize(bufferSize);
        std::setvbuf(in, buffer.data(), _IOFBF, bufferSize);
    }
    int result = reader(in);
    std::fclose(in);
    return result;
}

void readerBenchmark(benchmark::State& state, int (*reader)(FILE*), size_t bufferSize) {
    for (auto _ : state) {
        if (readFile(reader, bufferSize) != 1) state.SkipWithError("the model did not read");
        state.PauseTiming();
        clearModel();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * modelBytes);
    state.counters["primitives/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * CIRCLES, benchmark::Counter::kIsRate);
}

// Our reader, 1 when the model read whole (the readers' common form here).
int oursReadModel(FILE* in) {
    return readModel(in).ok() ? 1 : 0;
}

// The serial reader alone (readModel parses a file this large in chunks on the threads it may use).
int serialReadModel(FILE* in) {
    return readModel(in, TextScanner::DEFAULT_BLOCK).ok() ? 1 : 0;
}

// What cat does with the file: read(2) in blocks of 128 KiB (its buffer size here), the bytes dropped.
int catFile(FILE* in) {
    static std::vector<char> block(128 * 1024);
    while (read(fileno(in), block.data(), block.size()) > 0) {
    }
    return 1;
}

// Each reader with stdio's default buffer, then with a 1 MiB buffer (set with setvbuf after fopen), which
// shows how much of the time goes to read() system calls of 4 KiB.
constexpr size_t BIG_BUFFER = 1 << 20;
BENCHMARK_CAPTURE(readerBenchmark, ours, oursReadModel, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(readerBenchmark, ours_serial, serialReadModel, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(readerBenchmark, cat, catFile, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(readerBenchmark, plain_stdio, plainReadModel, 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(readerBenchmark, ours_1MiB_buffer, oursReadModel, BIG_BUFFER)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(readerBenchmark, plain_stdio_1MiB_buffer, plainReadModel, BIG_BUFFER)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Remembers each benchmark's real and CPU time per iteration (the median with repetitions) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // one run, or the median of repetitions
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            Times& t = times[run.run_name.function_name];
            t.real = run.GetAdjustedRealTime();
            t.cpu = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    struct Times {
        double real = 0, cpu = 0;
    };
    std::map<std::string, Times> times; // by benchmark name
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    modelPath = "/tmp/prizma-bench-circles-" + std::to_string(getpid()) + ".prz";
    modelBytes = writeCircleModel(modelPath.c_str(), CIRCLES);
    if (modelBytes < 0) std::perror(modelPath.c_str()), std::exit(1);
    std::printf("model: %d circles, %.1f MB\n", CIRCLES, modelBytes / 1e6);

    // One build with each reader: time and memory of ours, identical lists.
    const double rssBefore = procStatusMB("VmRSS:");
    auto start = std::chrono::steady_clock::now();
    int result = readFile(oursReadModel);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rssAfter = procStatusMB("VmRSS:");
    size_t oursCount, plainCount;
    const std::uint64_t ours = modelDigest(oursCount);
    clearModel();
    int plainResult = readFile(plainReadModel);
    const std::uint64_t plain = modelDigest(plainCount);
    clearModel();
    std::printf("build with our reader: %.3f s, list %.1f MB, process peak %.1f MB\n", seconds,
                rssAfter - rssBefore, procStatusMB("VmHWM:"));
    std::printf(
        "results: ours %d (%zu primitives, digest %016llx), plain %d (%zu primitives, digest %016llx): %s\n",
        result, oursCount, static_cast<unsigned long long>(ours), plainResult, plainCount,
        static_cast<unsigned long long>(plain),
        result == plainResult && ours == plain && oursCount == plainCount ? "identical" : "DIFFERENT");
    if (result != plainResult || ours != plain || oursCount != plainCount) {
        std::remove(modelPath.c_str());
        return 1;
    }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove(modelPath.c_str());

    const auto oursTime = reporter.times.find("readerBenchmark/ours");
    for (const char* other : {"ours_serial", "cat"}) {
        const auto slow = reporter.times.find(std::string("readerBenchmark/") + other);
        if (oursTime == reporter.times.end() || slow == reporter.times.end() || slow->second.real <= 0)
            continue;
        std::printf("time ratio, ours / %s: %.2fx in real time (ours %.0f MB/s on %d threads)\n", other,
                    oursTime->second.real / slow->second.real, modelBytes / oursTime->second.real / 1e3,
                    readerThreads());
    }
    for (const char* suffix : {"", "_1MiB_buffer"}) {
        auto fast = reporter.times.find(std::string("readerBenchmark/ours") + suffix);
        auto slow = reporter.times.find(std::string("readerBenchmark/plain_stdio") + suffix);
        if (fast == reporter.times.end() || slow == reporter.times.end() || fast->second.real <= 0) continue;
        std::printf("throughput ratio%s, ours / plain stdio: %.2fx in real time, %.2fx in CPU time\n",
                    *suffix ? " with 1 MiB stdio buffers" : "", slow->second.real / fast->second.real,
                    slow->second.cpu / fast->second.cpu);
    }
    return 0;
}
