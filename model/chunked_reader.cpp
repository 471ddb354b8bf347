// chunked_reader.cpp - a large model file parsed in chunks on several threads (see chunked_reader.h).
#include "model/chunked_reader.h"

#include "model/model_commands.h"
#include "model/model_reader.h"
#include "model/ordered_work.h"
#include "model/prm.h"
#include "model/prm_pool.h"
#include "model/text_scanner.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t CHUNK_BLOCK = 1 << 20; // a chunk's scanner reads at most this much at a time
constexpr size_t SEARCH = 64 * 1024;    // how far past a cut's nominal place its line is looked for
constexpr size_t AHEAD_PER_THREAD = 8;  // chunks parsed but not yet applied, per thread
const char CUT[] = "\n%CREATE.";        // a chunk begins at the "%"

// Where the chunks' bytes come from: an open regular file, read with pread.
struct ChunkSource {
    int fd;
    long long size;

    // size bytes from offset on (fewer at the end); -1 on a read error.
    long long readAt(char* buf, size_t bytes, long long offset) const {
        size_t got = 0;
        while (got < bytes) {
            const ssize_t n = pread(fd, buf + got, bytes - got, offset + static_cast<long long>(got));
            if (n == 0) break;
            if (n < 0) return -1;
            got += static_cast<size_t>(n);
        }
        return static_cast<long long>(got);
    }
};

// The first "%" in [from, to) that begins a line "%CREATE.", or -1. Read in small windows: the line is most
// often near.
long long findCut(const ChunkSource& source, long long from, long long to) {
    constexpr long long WINDOW = 4096;
    char window[WINDOW + sizeof CUT];
    for (long long at = from; at < to; at += WINDOW) {
        const long long n =
            source.readAt(window, static_cast<size_t>(std::min(WINDOW, to - at)) + sizeof CUT - 1, at - 1);
        if (n < static_cast<long long>(sizeof CUT) - 1) return -1;
        const void* found = memmem(window, static_cast<size_t>(n), CUT, sizeof CUT - 1);
        if (found) return at + (static_cast<const char*>(found) - window);
    }
    return -1;
}

// Where the chunks of [begin, end) begin: begin, then a cut near every chunkBytes after it.
std::vector<long long> chunkStarts(const ChunkSource& source, long long begin, long long end,
                                   size_t chunkBytes) {
    std::vector<long long> starts{begin};
    const auto step = static_cast<long long>(chunkBytes);
    const auto search = static_cast<long long>(std::min(chunkBytes, SEARCH));
    for (long long nominal = begin + step; nominal < end; nominal += step) {
        const long long from = std::max(nominal, starts.back() + 1);
        const long long cut = findCut(source, from, std::min(end, from + search));
        if (cut > starts.back()) starts.push_back(cut);
    }
    return starts;
}

// The bytes [at, end) of the source: a scanner's source.
struct SourceRange {
    const ChunkSource& source;
    long long at, end;
};

long long readRange(void* source, char* buf, size_t size) {
    SourceRange& range = *static_cast<SourceRange*>(source);
    const long long n = range.source.readAt(
        buf, static_cast<size_t>(std::min<long long>(size, range.end - range.at)), range.at);
    if (n > 0) range.at += n;
    return n;
}

// A chunk's steps packed as bytes: each its command, then only the operands that command has (a creation:
// its kind and where it stands; SET.GEOM: the current kind's 3 or 8 numbers), so that the steps take about
// as many bytes as the text they come from, and pass from thread to thread through the cache.
class StepPack {
public:
    void clear() { size_ = 0; }
    // Adds a step; kind is the current primitive's (SET.GEOM's numbers depend on it).
    void put(const ModelStep& step, int kind) {
        const size_t n = 1 + operandBytes(step.command, kind);
        if (size_ + n > bytes_.size()) bytes_.resize(std::max(2 * bytes_.size(), size_ + n + 4096));
        unsigned char* p = bytes_.data() + size_;
        size_ += n;
        *p++ = static_cast<unsigned char>(step.command);
        forOperands(
            step.command, kind,
            [&p](const void* field, size_t n) {
                std::memcpy(p, field, n);
                p += n;
            },
            step);
    }
    // The step at offset `at` (advanced past it), for a current primitive of that kind.
    void get(size_t& at, ModelStep& step, int kind) const {
        const unsigned char* p = bytes_.data() + at;
        step.command = static_cast<Command>(*p++);
        forOperands(
            step.command, kind,
            [&p](void* field, size_t n) {
                std::memcpy(field, p, n);
                p += n;
            },
            step);
        at = static_cast<size_t>(p - bytes_.data());
    }
    size_t size() const { return size_; }

private:
    static size_t operandBytes(Command command, int kind) {
        size_t n = 0;
        ModelStep step;
        forOperands(
            command, kind, [&n](const void*, size_t bytes) { n += bytes; }, step);
        return n;
    }
    // Calls field(address, size) for each operand of the command, in their order.
    template <typename Field, typename Step>
    static void forOperands(Command command, int kind, Field field, Step& step) {
        switch (command) {
        case Command::CreateFront:
        case Command::CreateBack:
            field(&step.value, sizeof step.value);
            field(&step.at, sizeof step.at);
            break;
        case Command::SetGeom: // sizes known here: a few moves, where one size for both would be a loop
            if (kind == PRM_CIRCLE) {
                field(step.v, 3 * sizeof(double));
            } else {
                field(step.v, 8 * sizeof(double));
            }
            break;
        case Command::SetColor:
            field(&step.color, sizeof step.color);
            break;
        case Command::SetHeight:
            field(step.v, sizeof(double));
            break;
        case Command::TranslateVertex:
        case Command::TranslateSide:
            field(&step.value, sizeof step.value);
            field(step.v, 2 * sizeof(double));
            break;
        case Command::Translate:
            field(step.v, 2 * sizeof(double));
            break;
        default:
            break;
        }
    }

    std::vector<unsigned char> bytes_; // its first size_ bytes hold the steps
    size_t size_ = 0;
};

// One chunk as parsed: its steps, and how its parse ended. Chunks are parsed side by side on several threads:
// each in a cache line of its own.
struct alignas(64) ChunkParse {
    enum Status { Whole, Stopped, Ended } status;
    long long stop; // the serial reader goes on from here (Whole: the chunk's end)
    StepPack steps; // kept from chunk to chunk (its slot), so that its pages are reused
};

// Parses commands from the scanner into the chunk's steps, as far as it can without the model.
void parseSteps(TextScanner& in, long long begin, ChunkParse& out) {
    bool current = false; // a creation in this chunk made the current primitive
    int kind = 0;
    char word[80];
    for (;;) {
        ModelStep step; // only the fields its command uses are set: no clearing of 88 bytes a command
        step.at = out.stop = begin + in.position();
        if (!in.skipPast('%')) {
            if (!in.readFailed()) out.status = ChunkParse::Whole;
            return;
        }
        const char* keyword;
        size_t length;
        if (in.readShortWord(keyword, length)) {
            step.command = commandOf(keyword, length);
        } else if (in.readWord(word, sizeof word, length) == 1) {
            step.command = commandOf(word, length);
        } else {
            return;
        }
        switch (step.command) {
        case Command::None:
            continue;
        case Command::End:
            out.status = ChunkParse::Ended;
            return;
        case Command::CreateFront:
        case Command::CreateBack:
            if (in.readInt(step.value) != 1 || (step.value != PRM_QUAD && step.value != PRM_CIRCLE)) return;
            current = true;
            kind = step.value;
            break;
        default:
            if (!current || !readOperands(in, kind, step)) return;
            break;
        }
        out.steps.put(step, kind);
    }
}

void parseChunk(const ChunkSource& source, long long begin, long long end, ChunkParse& slot) {
    ChunkParse out; // on this thread's stack while it grows
    out.status = ChunkParse::Stopped;
    out.stop = begin;
    std::swap(out.steps, slot.steps);
    out.steps.clear();
    SourceRange range{source, begin, end};
    try {
        TextScanner in(readRange, &range,
                       static_cast<size_t>(std::min<long long>(end - begin + 1, CHUNK_BLOCK)));
        parseSteps(in, begin, out);
        PrmPool::prepareBlocks(); // the blocks the chunks' primitives take, touched here beside the applying
    } catch (const std::bad_alloc&) { // stopped at the step it could not keep
        out.status = ChunkParse::Stopped;
    }
    slot = std::move(out);
}

// Applies a chunk's steps; false when reading ends with it (after END: ended), or the serial reader goes on
// from `resume`.
bool applyChunk(const ChunkParse& chunk, ReaderState& state, long long& resume, bool& ended) {
    ModelStep step;
    for (size_t at = 0; at < chunk.steps.size();) {
        chunk.steps.get(at, step, state.kind);
        if (step.command == Command::CreateFront || step.command == Command::CreateBack) {
            Prm* created = createPrm(step.value, step.command == Command::CreateFront);
            if (!created) { // the serial reader tries again, and reports it
                resume = step.at;
                return false;
            }
            state.current = created;
            state.kind = step.value;
        } else {
            applyStep(step, *state.current);
        }
    }
    resume = chunk.stop;
    ended = chunk.status == ChunkParse::Ended;
    return chunk.status == ChunkParse::Whole;
}

// The line and column (from 1) of the byte at offset `at`, counted from begin; false on a read error.
bool placeOf(const ChunkSource& source, long long begin, long long at, long& line, long& column) {
    constexpr long long BLOCK = 64 * 1024;
    char block[BLOCK];
    line = column = 1;
    for (long long offset = begin; offset < at;) {
        const char* bytes = block;
        const long long n = source.readAt(block, static_cast<size_t>(std::min(BLOCK, at - offset)), offset);
        if (n <= 0) return false;
        for (const char* p = bytes; p < bytes + n; ++p) {
            const char* lineBreak =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(bytes + n - p)));
            if (!lineBreak) {
                column += bytes + n - p;
                break;
            }
            ++line;
            column = 1;
            p = lineBreak;
        }
        offset += n;
    }
    return true;
}

// The serial reader from `at` on, with the state the chunks left.
ModelFault readOnFrom(FILE* stream, const ChunkSource& source, long long begin, long long at,
                      ReaderState& state) {
    long line, column;
    if (!placeOf(source, begin, at, line, column) || fseeko(stream, at, SEEK_SET) != 0) {
        line = column = 1; // the stream cannot be read again: the serial reader meets the same fault
    }
    TextScanner in(stream, TextScanner::DEFAULT_BLOCK);
    in.startPlace(line, column);
    return readCommands(in, state);
}

// The source of a stream whose bytes can be read apart from it: its regular file.
bool sourceOf(FILE* stream, ChunkSource& source) {
    struct stat status;
    const int fd = fileno(stream);
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return false;
    source = {fd, static_cast<long long>(status.st_size)};
    return true;
}

} // namespace

int readerThreads() {
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return 1;
    return std::clamp(CPU_COUNT(&cpus), 1, 8);
}

ModelFault readModelInChunks(FILE* stream, size_t chunkBytes, int threads) {
    chunkBytes = std::max<size_t>(chunkBytes, 1);
    ChunkSource source{};
    const long long begin = sourceOf(stream, source) ? ftello(stream) : -1;
    if (begin < 0 || source.size - begin < 2 * static_cast<long long>(chunkBytes))
        return readModel(stream, TextScanner::DEFAULT_BLOCK);

    const long long end = source.size;
    std::vector<long long> starts;
    std::vector<ChunkParse> slots;
    try {
        starts = chunkStarts(source, begin, end, chunkBytes);
        slots.resize(std::min(starts.size(), AHEAD_PER_THREAD * static_cast<size_t>(std::max(threads, 1))));
    } catch (const std::bad_alloc&) { // no memory to plan the chunks: in one pass, as a small file
        return readModel(stream, TextScanner::DEFAULT_BLOCK);
    }
    const size_t count = starts.size();
    ReaderState state;
    long long resume = begin;
    bool ended = false;
    try {
        runInOrder(
            count, threads, slots.size(),
            [&](size_t i) {
                parseChunk(source, starts[i], i + 1 < count ? starts[i + 1] : end, slots[i % slots.size()]);
            },
            [&](size_t i) { return applyChunk(slots[i % slots.size()], state, resume, ended); });
    } catch (const std::bad_alloc&) { // before any chunk was applied: resume stands at begin
    }
    PrmPool::releaseReadyBlocks(); // what the model did not take
    if (ended) return {};
    std::vector<ChunkParse>().swap(slots); // their steps' memory, for the serial reader's buffer
    try {
        return readOnFrom(stream, source, begin, resume, state);
    } catch (const std::bad_alloc&) { // not even that buffer: the primitives took all the memory
        return {ModelFaultKind::Memory, "there is not enough memory to read the file"};
    }
}
