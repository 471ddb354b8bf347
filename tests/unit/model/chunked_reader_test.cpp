// Reading a file in chunks on several threads gives what the serial reader gives, byte for byte: every
// primitive's fields in list order, the fault (kind, reason, place), the console message. Each text is read
// from a file into the list, and aside from it (parsed_model.h) and then taken, in chunks of several sizes (from one byte, so
// that every line is cut) on one to three threads: cuts fall before creations that a word swallows, inside a
// keyword's blanks, in a late chunk that fails, after END, and the stream may stand past a header when
// reading starts.
#include "model/chunked_reader.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/ordered_work.h"
#include "model/parsed_model.h"
#include "model/text_scanner.h"
#include "model_bytes.h"
#include "stream_text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

// count primitives: quadrilaterals and circles in turn, with every command of the file.
std::string model(int count) {
    std::string text = "A model.\n";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        if (i % 2) {
            text += "%CREATE.BACK 1\n%SET.GEOM " + n + " 0 " + n + ".5 0 " + n + ".5 1 " + n + " 1\n";
            text += "%TRANSLATE.VERTEX 2 0.25 0.5\n%TRANSLATE.SIDE 1 0.125 0\n";
        } else {
            text += "%CREATE.FRONT 2\n%SET.GEOM " + n + " 5 0." + n + "\n%TRANSLATE 1e-3 -2\n";
        }
        text += "%SET.COLOR " + std::string(i % 3 ? "RED" : "DARK_CYAN") + "\n%SET.HEIGHT " + n + ".75\n";
        if (i % 7 == 3) text += "% a note, 50% of it\n%MOVE.FRONT\n";
        if (i % 11 == 5) text += "%MOVE.BACK\n";
    }
    return text;
}

struct Reading {
    ModelFault fault;
    std::string model, console;
};

// Reads the text (from its offset on) with the reader given; the model list holds one circle before (unless
// circleFirst is false).
template <typename Read>
Reading readWith(const std::string& text, long offset, Read read, bool circleFirst = true) {
    clearModel();
    if (circleFirst) new Circ(false);
    StreamText in(text);
    std::fseek(in.stream(), offset, SEEK_SET);
    testing::internal::CaptureStdout();
    Reading r;
    r.fault = read(in.stream());
    r.console = testing::internal::GetCapturedStdout();
    r.model = modelBytes();
    clearModel();
    return r;
}

// The same read aside from the list, in chunks: the list with its circle left as it was, then the model taken
// into the emptied list.
Reading readAsideWith(const std::string& text, long offset, size_t chunk, int threads) {
    clearModel();
    new Circ(false);
    const std::string before = modelBytes();
    StreamText in(text);
    std::fseek(in.stream(), offset, SEEK_SET);
    testing::internal::CaptureStdout();
    ParsedModel parsed;
    parsed.read(in.stream(), chunk, threads);
    const bool aside = modelBytes() == before;
    clearModel();
    Reading r;
    r.fault = parsed.take();
    r.console = testing::internal::GetCapturedStdout();
    r.model = aside ? modelBytes() : "the list changed";
    clearModel();
    return r;
}

struct ChunkCase {
    const char* name;
    std::string text;
    long offset; // where the stream stands when reading starts
    bool ok;     // the serial reader's, checked too
};

const ChunkCase kCases[] = {
    {"WholeModel", model(40) + "%END\n", 0, true},
    {"EndInTheMiddle", model(20) + "%END\n" + model(20) + "%SET.HEIGHT x\n", 0, true},
    {"FailsInALateChunk", model(30) + "%CREATE.BACK 2\n%SET.GEOM 1 2 -3\n" + model(5) + "%END\n", 0, false},
    {"BadKindAtACut", model(25) + "%CREATE.BACK 3\n" + model(5) + "%END\n", 0, false},
    {"FileEndsBeforeEnd", model(33), 0, false},
    // the colour name is the next line's "%CREATE.BACK": the line is no command
    {"ColourSwallowsACreation",
     model(9) + "%SET.COLOR\n%CREATE.BACK 1\n%SET.HEIGHT 4\n" + model(9) + "%END\n", 0, true},
    // the keyword is "%CREATE.FRONT", no keyword: its "2" and the lines up to the next "%" are skipped
    {"KeywordSwallowsACreation", model(9) + "%\n%CREATE.FRONT 2\n%SET.HEIGHT 4\n" + model(9) + "%END\n", 0,
     true},
    {"NumberRunsIntoACreation", model(12) + "%SET.HEIGHT\n%CREATE.BACK 1\n" + model(3) + "%END\n", 0, false},
    {"CommandBeforeAnyCreation", "%SET.HEIGHT 2\n" + model(30) + "%END\n", 0, false},
    {"FromPastAHeader", "%SET.HEIGHT 2\n%CREATE.BACK 9\n" + model(30) + "%TRANSLATE 1\n%END\n", 29, false},
    {"CrLfLines",
     "%CREATE.BACK 2\r\n%SET.GEOM 1 1 1\r\n%CREATE.BACK 1\r\n%SET.COLOR BLUE\r\n%TRANSLATE x\r\n", 0, false},
};

void PrintTo(const ChunkCase& c, std::ostream* os) {
    *os << c.name;
}

class ChunkedReaderTest : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(ChunkedReaderTest, SameAsTheSerialReader) {
    const ChunkCase& c = GetParam();
    auto serialRead = [](FILE* in) { return readModel(in, 4096); };
    const Reading serialInList = readWith(c.text, c.offset, serialRead);
    const Reading serialAlone = readWith(c.text, c.offset, serialRead, false);
    EXPECT_EQ(serialInList.fault.ok(), c.ok) << serialInList.fault.reason;
    for (size_t chunk : {1, 5, 64, 300}) {
        for (int threads = 1; threads <= 3; ++threads) {
            auto inChunks = [&](FILE* in) { return readModelInChunks(in, chunk, threads); };
            for (bool aside : {false, true}) {
                const Reading& serial = aside ? serialAlone : serialInList;
                const Reading r = aside ? readAsideWith(c.text, c.offset, chunk, threads)
                                        : readWith(c.text, c.offset, inChunks);
                const std::string where = std::string(aside ? "aside" : "in the list") + " in chunks of " +
                                          std::to_string(chunk) + ", " + std::to_string(threads) + " threads";
                EXPECT_EQ(r.model, serial.model) << where;
                EXPECT_EQ(r.fault.kind, serial.fault.kind) << where;
                EXPECT_EQ(r.fault.reason, serial.fault.reason) << where;
                EXPECT_EQ(r.fault.line, serial.fault.line) << where;
                EXPECT_EQ(r.fault.column, serial.fault.column) << where;
                EXPECT_EQ(r.console, serial.console) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChunkedReaderTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The failure's place is counted from where the stream stood: a late chunk's line, as the serial reader has it.
TEST(ChunkedReader, PlaceOfAFailureInALateChunk) {
    const std::string text = model(30) + "  %CREATE.BACK 2\n%SET.GEOM 1 2 -3\n%END\n";
    long lines = 1;
    for (char ch : model(30))
        lines += ch == '\n';
    const Reading r = readWith(text, 0, [](FILE* in) { return readModelInChunks(in, 16, 2); });
    EXPECT_EQ(r.fault.kind, ModelFaultKind::Data);
    EXPECT_EQ(r.fault.line, lines + 1);
    EXPECT_EQ(r.fault.column, 1);
    EXPECT_EQ(r.fault.reason, "SET.GEOM: a circle needs three finite numbers, the radius not negative");
}

TEST(OrderedWork, TakenInOrderNeverFarAhead) {
    constexpr size_t COUNT = 500, AHEAD = 4;
    std::vector<std::atomic<int>> made(COUNT);
    std::atomic<size_t> taken{0};
    std::atomic<bool> tooFar{false};
    std::vector<size_t> order;
    runInOrder(
        COUNT, 3, AHEAD,
        [&](size_t i) {
            if (i >= taken + AHEAD) tooFar = true;
            made[i] = 1;
        },
        [&](size_t i) {
            EXPECT_EQ(made[i], 1) << i;
            order.push_back(i);
            taken = i + 1;
            return true;
        });
    EXPECT_FALSE(tooFar);
    ASSERT_EQ(order.size(), COUNT);
    for (size_t i = 0; i < COUNT; ++i)
        EXPECT_EQ(order[i], i);
}

TEST(OrderedWork, StopsAtTheFirstTakeThatSaysSo) {
    constexpr size_t COUNT = 1000, AHEAD = 6, STOP = 10;
    std::atomic<size_t> makes{0};
    size_t takes = 0;
    runInOrder(
        COUNT, 2, AHEAD, [&](size_t) { ++makes; },
        [&](size_t i) {
            ++takes;
            return i + 1 < STOP;
        });
    EXPECT_EQ(takes, STOP);
    EXPECT_LE(makes, STOP + AHEAD); // nothing beyond the window of the last take
}

} // namespace
