// Reading a file in chunks on several threads gives what the serial reader gives, byte for byte: the result,
// every primitive's fields in list order, the failure's reason and place, the console message. Each text is
// read in chunks of several sizes (from one byte, so that every line is cut) on one to three threads: cuts
// fall before creations that a word swallows, inside a keyword's blanks, in a late chunk that fails, after
// END, and the stream may stand past a header when reading starts.
#include "model/chunked_reader.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/model_reader.h"
#include "model/ordered_work.h"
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
    int result;
    std::string model, failure, reason, console;
    ModelReadPlace place;
};

// Reads the text (from its offset on) with the reader given; the model list holds one circle before.
template <typename Read>
Reading readWith(const std::string& text, long offset, Read read) {
    clearModel();
    new Circ(false);
    StreamText in(text);
    std::fseek(in.stream(), offset, SEEK_SET);
    testing::internal::CaptureStdout();
    Reading r;
    r.result = read(in.stream());
    r.console = testing::internal::GetCapturedStdout();
    r.model = modelBytes();
    r.failure = readModelFailure();
    r.reason = readModelFailureReason();
    r.place = readModelFailurePlace();
    clearModel();
    return r;
}

struct ChunkCase {
    const char* name;
    std::string text;
    long offset; // where the stream stands when reading starts
    int result;  // the serial reader's, checked too
};

const ChunkCase kCases[] = {
    {"WholeModel", model(40) + "%END\n", 0, 1},
    {"EndInTheMiddle", model(20) + "%END\n" + model(20) + "%SET.HEIGHT x\n", 0, 1},
    {"FailsInALateChunk", model(30) + "%CREATE.BACK 2\n%SET.GEOM 1 2 -3\n" + model(5) + "%END\n", 0, 0},
    {"BadKindAtACut", model(25) + "%CREATE.BACK 3\n" + model(5) + "%END\n", 0, 0},
    {"FileEndsBeforeEnd", model(33), 0, 0},
    // the colour name is the next line's "%CREATE.BACK": the line is no command
    {"ColourSwallowsACreation",
     model(9) + "%SET.COLOR\n%CREATE.BACK 1\n%SET.HEIGHT 4\n" + model(9) + "%END\n", 0, 1},
    // the keyword is "%CREATE.FRONT", no keyword: its "2" and the lines up to the next "%" are skipped
    {"KeywordSwallowsACreation", model(9) + "%\n%CREATE.FRONT 2\n%SET.HEIGHT 4\n" + model(9) + "%END\n", 0,
     1},
    {"NumberRunsIntoACreation", model(12) + "%SET.HEIGHT\n%CREATE.BACK 1\n" + model(3) + "%END\n", 0, 0},
    {"CommandBeforeAnyCreation", "%SET.HEIGHT 2\n" + model(30) + "%END\n", 0, 0},
    {"FromPastAHeader", "%SET.HEIGHT 2\n%CREATE.BACK 9\n" + model(30) + "%TRANSLATE 1\n%END\n", 29, 0},
    {"CrLfLines",
     "%CREATE.BACK 2\r\n%SET.GEOM 1 1 1\r\n%CREATE.BACK 1\r\n%SET.COLOR BLUE\r\n%TRANSLATE x\r\n", 0, 0},
};

void PrintTo(const ChunkCase& c, std::ostream* os) {
    *os << c.name;
}

class ChunkedReaderTest : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(ChunkedReaderTest, SameAsTheSerialReader) {
    const ChunkCase& c = GetParam();
    const Reading serial = readWith(c.text, c.offset, [](FILE* in) { return readModel(in, 4096); });
    EXPECT_EQ(serial.result, c.result) << serial.failure;
    for (size_t chunk : {1, 5, 64, 300}) {
        for (int threads = 1; threads <= 3; ++threads) {
            const Reading r =
                readWith(c.text, c.offset, [&](FILE* in) { return readModelInChunks(in, chunk, threads); });
            const std::string where =
                "chunks of " + std::to_string(chunk) + ", " + std::to_string(threads) + " threads";
            EXPECT_EQ(r.result, serial.result) << where;
            EXPECT_EQ(r.model, serial.model) << where;
            EXPECT_EQ(r.failure, serial.failure) << where;
            EXPECT_EQ(r.reason, serial.reason) << where;
            EXPECT_EQ(r.place.line, serial.place.line) << where;
            EXPECT_EQ(r.place.column, serial.place.column) << where;
            EXPECT_EQ(r.console, serial.console) << where;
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
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.place.line, lines + 1);
    EXPECT_EQ(r.place.column, 1);
    EXPECT_EQ(r.reason, "SET.GEOM: a circle needs three finite numbers, the radius not negative");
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
