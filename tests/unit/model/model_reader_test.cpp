// The model file reader: commands, current primitive, colour names, and every way a file can fail.
#include "model/color_names.h"
#include "model/model_reader.h"
#include "model/text_scanner.h"
#include "model_text.h"
#include "stream_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Compared as a whole with the captured console text, so the leading newline and space and the two
// closing newlines count as much as the words.
const char* const BAD_FILE = "\n Invalid primitive file or label END doesn't exist.\n\n";

// One read reduced to plain values, so that a test can compare the outcome, the printed text and
// the fault separately.
struct ReadResult {
    int result; // 1 when the file read, else 0
    std::string console;
    std::string failure; // "line N: reason", or the reason alone when it has no place; "" after a success
};

// Runs the reader over a text held in memory and gathers what it returned and printed. The model
// list is neither cleared before nor after, so what a second call in the same test creates joins
// the primitives of the first; tests that need a fresh list call clearModel between reads.
ReadResult read(const std::string& text) {
    StreamText in(text);
    testing::internal::CaptureStdout();
    const ModelFault fault = readModel(in.stream());
    // Text still in the stdio buffer has to reach the capture before the capture is read back
    // below.
    std::fflush(stdout);
    const std::string place = fault.line > 0 ? "line " + std::to_string(fault.line) + ": " : "";
    // GetCapturedStdout also ends the capture begun above; the two calls must stay paired, since
    // googletest does not allow a second capture while one is open.
    return {fault.ok() ? 1 : 0, testing::internal::GetCapturedStdout(),
            fault.ok() ? "" : place + fault.reason};
}

// The model is one global list shared by the tests of the program, so each test here has to hand
// it back empty. The parameterized fixtures below derive from this one and get the same clean-up.
class ModelReaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The check has to come before clearModel, which takes away the list to be checked. It
        // runs after failing reads too, so a read that stops halfway must still leave the links
        // intact.
        expectWellFormedList();
        clearModel();
    }
};

// The plain case: each command on its own line, and every property of the box set away from its
// default. A successful read prints nothing and leaves an empty reason.
TEST_F(ModelReaderTest, RedBoxOfHeightTwo) {
    ReadResult r = read("%CREATE.BACK 1\n%SET.GEOM 0 0 4 0 4 3 0 3\n%SET.COLOR RED\n%SET.HEIGHT 2\n%END\n");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(modelText(), "quad 0 0 4 0 4 3 0 3 color=FF0000 height=2\n");
    EXPECT_EQ(r.failure, "");
}

// modelText writes front to back, so the quad made second by CREATE.FRONT comes out before the
// circle. With no further commands the defaults show: a unit square, a circle of radius 1 at the
// origin, black, height 0.
TEST_F(ModelReaderTest, CreationOrderAndDefaultGeometry) {
    EXPECT_EQ(read("%CREATE.BACK 2 %CREATE.FRONT 1 %END").result, 1);
    EXPECT_EQ(modelText(), "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n"
                           "circle 0 0 1 color=000000 height=0\n");
}

// An empty model is a null modelHead, not a list with a placeholder in it.
TEST_F(ModelReaderTest, OnlyEndCreatesNothing) {
    ReadResult r = read("%END");
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(modelHead, nullptr);
}

// The reader must leave the stream directly behind the word END, although it scans in blocks: the
// rest starts with the very newline that follows it. The second CREATE.BACK therefore stays unread
// and makes no quad.
TEST_F(ModelReaderTest, NothingAfterEndIsRead) {
    StreamText in("%CREATE.BACK 2\n%END\n%CREATE.BACK 1\n");
    EXPECT_TRUE(readModel(in.stream()).ok());
    EXPECT_EQ(modelText(), "circle 0 0 1 color=000000 height=0\n");
    EXPECT_EQ(in.rest(), "\n%CREATE.BACK 1\n");
}

TEST_F(ModelReaderTest, DoesNotClearTheListFirst) {
    // The pointer is not kept because the constructor itself links the circle into the model list;
    // the expected text below shows it there, behind the quad that CREATE.FRONT then puts ahead of
    // it.
    new Circ(false);
    EXPECT_EQ(read("%CREATE.FRONT 1 %END").result, 1);
    EXPECT_EQ(modelText(), "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n"
                           "circle 0 0 1 color=000000 height=0\n");
}

// The quad starts as the unit square; TRANSLATE 10 20 puts its corners at 10 20, 11 20, 11 21 and
// 10 21. Vertex 2 then moves by 1 1 to 12 22, and side 0, which is vertices 0 and 1, drops by 1 to
// y 19. On the last circle, TRANSLATE.VERTEX 0 1 0 changes the radius from 1 to 2. The moves
// change the order but not which primitive is current.
TEST_F(ModelReaderTest, CommandsActOnTheLatestCreation) {
    const char* text = "%CREATE.BACK 2 %SET.GEOM 5 5 2 %SET.HEIGHT 1.5\n"
                       "%CREATE.FRONT 1 %SET.COLOR BLUE %TRANSLATE 10 20 %TRANSLATE.VERTEX 2 1 1\n"
                       "%TRANSLATE.SIDE 0 0 -1 %MOVE.BACK\n"
                       "%CREATE.BACK 2 %TRANSLATE.VERTEX 0 1 0 %MOVE.FRONT %END";
    EXPECT_EQ(read(text).result, 1);
    EXPECT_EQ(modelText(), "circle 0 0 2 color=000000 height=0\n"
                           "circle 5 5 2 color=000000 height=1.5\n"
                           "quad 10 19 11 19 12 22 10 21 color=0000FF height=0\n");
}

// A percent sign followed by a word that is no keyword, such as "note" or "comment", is passed
// over without failing. Blanks and line ends may stand between the sign and its keyword and before
// an operand, so the height 3 two lines further down and the END on the line after its sign both
// count.
TEST_F(ModelReaderTest, TextBetweenCommandsAndCommentsAreSkipped) {
    const char* text = "A model of one circle.\n"
                       "% note that the next command makes it\n"
                       "%CREATE.BACK 2 and then\n"
                       "%  SET.HEIGHT\n\n  3 %comment %\nEND trailing";
    EXPECT_EQ(read(text).result, 1);
    EXPECT_EQ(modelText(), "circle 0 0 1 color=000000 height=3\n");
}

TEST_F(ModelReaderTest, OperandsAreReadAsFscanfWouldReadThem) {
    // "%d" stops at the point: the kind is 2 and ".5" is free text; "%lg" takes a dangling exponent letter,
    // hexadecimal and signs.
    const char* text = "%CREATE.BACK 2.5 %SET.GEOM 0x10 -1e+2 1e %SET.HEIGHT +.25E1 %END";
    EXPECT_EQ(read(text).result, 1);
    // 0x10 gives 16, -1e+2 gives -100, "1e" gives 1 and +.25E1 gives 2.5. The ".5" left over from
    // the kind must not be taken as the first operand of SET.GEOM.
    EXPECT_EQ(modelText(), "circle 16 -100 1 color=000000 height=2.5\n");
}

TEST_F(ModelReaderTest, KindIsCutToIntAsFscanfDoes) {
    // 4294967297 is 2^32 + 1: "%d" keeps its low 32 bits, 1, a quadrilateral.
    EXPECT_EQ(read("%CREATE.BACK 4294967297 %END").result, 1);
    // Without the cut the value would be neither 1 nor 2, and the command would fail instead of
    // making this default quad.
    EXPECT_EQ(modelText(), "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n");
}

TEST_F(ModelReaderTest, IndexOperandStopsAtThePoint) {
    // "%d %lg %lg" on "1.5 2 3" reads 1, .5 and 2; the 3 is free text.
    EXPECT_EQ(read("%CREATE.BACK 1 %TRANSLATE.VERTEX 1.5 2 3 %END").result, 1);
    // Vertex 1 of the unit square is 1 0; moved by .5 and 2 it stands at 1.5 2, and the other
    // three corners stay.
    EXPECT_EQ(modelText(), "quad 0 0 1.5 2 1 1 0 1 color=000000 height=0\n");
}

// An unknown colour name does not fail the read: it sets black. The third circle proves that it is
// really set, since PINK replaces the RED given just before it. Case matters, so "Red" is unknown
// too.
TEST_F(ModelReaderTest, ColourNamesAreExact) {
    EXPECT_EQ(read("%CREATE.BACK 2 %SET.COLOR Red %CREATE.BACK 2 %SET.COLOR DARK_CYAN\n"
                   "%CREATE.BACK 2 %SET.COLOR RED %SET.COLOR PINK %END")
                  .result,
              1);
    EXPECT_EQ(modelText(), "circle 0 0 1 color=000000 height=0\n"
                           "circle 0 0 1 color=008080 height=0\n"
                           "circle 0 0 1 color=000000 height=0\n");
}

// The rows after the sixteen names are near misses: wrong case, other spelling, empty, a trailing
// blank, a bare prefix. They give 0, the same value as BLACK, so a caller cannot tell an unknown
// name from black by the value alone.
TEST(ColorByNameTest, AllSixteenNames) {
    const struct {
        const char* name;
        long value;
    } table[] = {{"WHITE", 0xFFFFFF},
                 {"GRAY", 0xC0C0C0},
                 {"DARK_GRAY", 0x808080},
                 {"BLACK", 0x000000},
                 {"RED", 0xFF0000},
                 {"DARK_RED", 0x800000},
                 {"GREEN", 0x00FF00},
                 {"DARK_GREEN", 0x008000},
                 {"BLUE", 0x0000FF},
                 {"DARK_BLUE", 0x000080},
                 {"YELLOW", 0xFFFF00},
                 {"DARK_YELLOW", 0x808000},
                 {"MAGENTA", 0xFF00FF},
                 {"DARK_MAGENTA", 0x800080},
                 {"CYAN", 0x00FFFF},
                 {"DARK_CYAN", 0x008080},
                 {"red", 0},
                 {"GREY", 0},
                 {"", 0},
                 {"WHITE ", 0},
                 {"DARK_", 0}};
    for (const auto& c : table) {
        EXPECT_EQ(colorByName(c.name), c.value) << "\"" << c.name << "\"";
        // and back: the first sixteen rows are the names, each value's own
        if (&c - table < 16) {
            // The row number comes from the address of c, which works because the loop takes the
            // rows by reference. A new colour has to go ahead of the near misses, and the 16 has
            // to grow with it, or its way back goes untested.
            EXPECT_STREQ(colorNameOf(c.value), c.name);
        }
    }
    // A value without a name gives a null pointer, unlike the other direction, where 0 stands for
    // both.
    EXPECT_EQ(colorNameOf(0x123456), nullptr);
    EXPECT_EQ(colorNameOf(-1), nullptr);
}

// Were SET.HEIGHT recognised as a mere prefix, the X that follows would be a bad number and the
// read would fail. The height stays 0, and the red colour shows that scanning picks up again at
// the next command.
TEST_F(ModelReaderTest, OverlongKeywordIsReadWholeAndMatchesNothing) {
    // The long word begins with a keyword; its remainder must not be taken for a command either.
    std::string text = "%CREATE.BACK 2 %SET.HEIGHT" + std::string(200, 'X') + " %SET.COLOR RED %END";
    EXPECT_EQ(read(text).result, 1);
    EXPECT_EQ(modelText(), "circle 0 0 1 color=FF0000 height=0\n");
}

// Words of 79 and of 80 characters must behave alike: both are unknown keywords, and the %END
// behind each is still found.
TEST_F(ModelReaderTest, KeywordOfSeventyNineCharactersFits) {
    std::string word(79, 'K');
    EXPECT_EQ(read("%" + word + " %END").result, 1);
    EXPECT_EQ(read("%" + word + "K %END").result, 1);
}

// The word here is END, a zero byte and x. Compared as a C string it would look like END and stop
// the read; the height of 4 shows that reading went on to the second %END.
TEST_F(ModelReaderTest, KeywordWithAZeroByteIsNoKeyword) {
    std::string text = "%CREATE.BACK 2 %END";
    // Appended as a single character, because a literal holding just a zero byte would count as an
    // empty string and add nothing.
    text += '\0';
    text += "x %SET.HEIGHT 4 %END";
    EXPECT_EQ(read(text).result, 1);
    EXPECT_EQ(modelText(), "circle 0 0 1 color=000000 height=4\n");
}

// One colour word and the colour it must leave on the circle. The word is a std::string so that it
// can carry a zero byte inside.
struct ColourCase {
    // Becomes part of the test's name, so it must be unique within the suite and made of letters
    // and digits.
    const char* name;
    std::string word;
    long color;
};

class OverlongColourTest : public ModelReaderTest, public ::testing::WithParamInterface<ColourCase> {};

// WHITE is set first so that black can come just from the tested word and not from the default
// colour. The height of 7 shows that the word was consumed to its end and the next command still
// read.
TEST_P(OverlongColourTest, ReadWholeAndBlackUnlessItIsAName) {
    std::string text =
        "%CREATE.BACK 2 %SET.COLOR WHITE %SET.COLOR " + GetParam().word + " %SET.HEIGHT 7 %END";
    EXPECT_EQ(read(text).result, 1);
    ASSERT_NE(modelHead, nullptr);
    EXPECT_EQ(modelHead->color, GetParam().color);
    EXPECT_EQ(modelHead->height, 7.0);
}

// The explicit length 4 keeps the zero byte behind RED, which the plain literal would lose; with
// it the word is no colour name and gives black. The last case is a true name, to show that the
// test can tell the two apart.
INSTANTIATE_TEST_SUITE_P(Cases, OverlongColourTest,
                         ::testing::Values(ColourCase{"ThirtyOne", std::string(31, 'C'), 0},
                                           ColourCase{"ThirtyTwo", std::string(32, 'C'), 0},
                                           ColourCase{"NameThenMore", "DARK_MAGENTA" + std::string(100, '_'),
                                                      0},
                                           ColourCase{"ZeroByteAfterName", std::string("RED\0", 4), 0},
                                           ColourCase{"Name", "DARK_MAGENTA", 0x800080}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each failing file: its result is 0, the console shows the message or nothing (always nothing once the message
// is turned off), the model holds exactly what the commands before the failing one made, and
// the fault says why, with the failing command's line.
struct FailureCase {
    const char* name;
    std::string text;
    // True in the cases where the stream runs out before %END; a command that fails by itself
    // prints nothing on the console.
    bool message;
    // In the format of modelText, front to back; empty when no primitive was made before the
    // failure.
    std::string model;
    // Compared with ReadResult::failure, so it includes the "line N: " prefix whenever the fault
    // has a place.
    std::string reason;
};

class ReaderFailureTest : public ModelReaderTest, public ::testing::WithParamInterface<FailureCase> {};

// Reads the same text twice, with the console message on and then off, and expects the same model
// and the same reason both times. The list is emptied in between, or the second read would add to
// the primitives of the first.
TEST_P(ReaderFailureTest, StopsAndKeepsWhatWasRead) {
    const FailureCase& c = GetParam();
    ReadResult r = read(c.text);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.console, c.message ? BAD_FILE : "");
    EXPECT_EQ(modelText(), c.model);
    EXPECT_EQ(r.failure, c.reason);

    // with the console message turned off: the same failure, nothing printed
    clearModel();
    setReadModelConsoleMessage(false);
    r = read(c.text);
    // The setting outlasts the call to read, so it is put back straight away; the tests that
    // follow expect the message to be on.
    setReadModelConsoleMessage(true);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.console, "");
    EXPECT_EQ(modelText(), c.model);
    EXPECT_EQ(r.failure, c.reason);
}

const std::string CIRCLE = "circle 0 0 1 color=000000 height=0\n";
// What RED_CIRCLE_FILE makes, written as modelText writes it. The two have to be changed together.
const std::string RED_CIRCLE = "circle 2 3 4 color=FF0000 height=1\n";
// The tail of a reason, beginning at the colon; a case puts the line and the keyword in front of
// it.
const std::string CIRCLE_FAULT = ": a circle needs three finite numbers, the radius not negative";
const std::string QUAD_FAULT = ": a quadrilateral needs eight finite numbers";
const std::string RED_CIRCLE_FILE = "%CREATE.BACK 2 %SET.GEOM 2 3 4 %SET.COLOR RED %SET.HEIGHT 1\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReaderFailureTest,
    ::testing::Values(
        // the stream ends first
        FailureCase{"EmptyFile", "", true, "", "the file ends before %END"},
        FailureCase{"NoCommand", "just text\n", true, "", "the file ends before %END"},
        FailureCase{"NoEnd", RED_CIRCLE_FILE, true, RED_CIRCLE, "the file ends before %END"},
        FailureCase{"PercentAtTheEnd", RED_CIRCLE_FILE + "%", true, RED_CIRCLE, "the file ends before %END"},
        FailureCase{"PercentAndBlanksAtTheEnd", RED_CIRCLE_FILE + "% \n\t", true, RED_CIRCLE,
                    "the file ends before %END"},
        FailureCase{"LowerCaseEnd", RED_CIRCLE_FILE + "%end", true, RED_CIRCLE, "the file ends before %END"},
        // "%s" takes "%END" as one word, which is no keyword
        FailureCase{"DoublePercent", RED_CIRCLE_FILE + "%%END", true, RED_CIRCLE,
                    "the file ends before %END"},
        // creation with a bad kind
        FailureCase{"KindThree", RED_CIRCLE_FILE + "%CREATE.FRONT 3 %END", false, RED_CIRCLE,
                    "line 2: CREATE.FRONT needs the kind 1 (quadrilateral) or 2 (circle)"},
        FailureCase{"KindZero", "%CREATE.BACK 0 %END", false, "",
                    "line 1: CREATE.BACK needs the kind 1 (quadrilateral) or 2 (circle)"},
        FailureCase{"KindMinusOne", "%CREATE.BACK -1 %END", false, "",
                    "line 1: CREATE.BACK needs the kind 1 (quadrilateral) or 2 (circle)"},
        FailureCase{"KindNotANumber", RED_CIRCLE_FILE + "%CREATE.BACK x %END", false, RED_CIRCLE,
                    "line 2: CREATE.BACK needs the kind 1 (quadrilateral) or 2 (circle)"},
        FailureCase{"KindMissingAtTheEnd", RED_CIRCLE_FILE + "%CREATE.BACK", false, RED_CIRCLE,
                    "line 2: CREATE.BACK needs the kind 1 (quadrilateral) or 2 (circle)"},
        // commands before the first creation
        FailureCase{"MoveFrontFirst", "%MOVE.FRONT %CREATE.BACK 2 %END", false, "",
                    "line 1: MOVE.FRONT comes before any CREATE.FRONT or CREATE.BACK"},
        FailureCase{"MoveBackFirst", "%MOVE.BACK %END", false, "",
                    "line 1: MOVE.BACK comes before any CREATE.FRONT or CREATE.BACK"},
        FailureCase{"SetGeomFirst", "%SET.GEOM 1 2 3 %END", false, "",
                    "line 1: SET.GEOM comes before any CREATE.FRONT or CREATE.BACK"},
        FailureCase{"SetColorFirst", "%SET.COLOR RED %END", false, "",
                    "line 1: SET.COLOR comes before any CREATE.FRONT or CREATE.BACK"},
        FailureCase{"SetHeightFirst", "%SET.HEIGHT 2 %END", false, "",
                    "line 1: SET.HEIGHT comes before any CREATE.FRONT or CREATE.BACK"},
        FailureCase{"TranslateFirst", "%TRANSLATE 1 1 %END", false, "",
                    "line 1: TRANSLATE comes before any CREATE.FRONT or CREATE.BACK"},
        FailureCase{"TranslateVertexFirst", "%TRANSLATE.VERTEX 0 1 1 %END", false, "",
                    "line 1: TRANSLATE.VERTEX comes before any CREATE.FRONT or CREATE.BACK"},
        FailureCase{"TranslateSideFirst", "%TRANSLATE.SIDE 0 1 1 %END", false, "",
                    "line 1: TRANSLATE.SIDE comes before any CREATE.FRONT or CREATE.BACK"},
        // operands that do not read, or are not finite: the command changes nothing
        FailureCase{"GeomTooShort", RED_CIRCLE_FILE + "%SET.GEOM 7 8 %END", false, RED_CIRCLE,
                    "line 2: SET.GEOM: a circle needs three finite numbers, the radius not negative"},
        FailureCase{"GeomAtTheEnd", RED_CIRCLE_FILE + "%SET.GEOM 7 8", false, RED_CIRCLE,
                    "line 2: SET.GEOM: a circle needs three finite numbers, the radius not negative"},
        FailureCase{"GeomNotFinite", RED_CIRCLE_FILE + "%SET.GEOM 7 nan 9 %END", false, RED_CIRCLE,
                    "line 2: SET.GEOM: a circle needs three finite numbers, the radius not negative"},
        FailureCase{"GeomOverflow", RED_CIRCLE_FILE + "%SET.GEOM 7 8 1e400 %END", false, RED_CIRCLE,
                    "line 2: SET.GEOM: a circle needs three finite numbers, the radius not negative"},
        FailureCase{"QuadGeomShort", "%CREATE.BACK 1 %SET.GEOM 0 0 4 0 4 3 0 %END", false,
                    "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n",
                    "line 1: SET.GEOM: a quadrilateral needs eight finite numbers"},
        FailureCase{"QuadGeomWordInside", "%CREATE.BACK 1 %SET.GEOM 0 0 4 x 4 3 0 3 %END", false,
                    "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n",
                    "line 1: SET.GEOM: a quadrilateral needs eight finite numbers"},
        // the second pair stops at "0x"; the last two pairs read, yet the command fails
        FailureCase{"QuadGeomShortThenComplete", "%CREATE.BACK 1 %SET.GEOM 0 0 4 0x 4 3 0 3 %END", false,
                    "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n",
                    "line 1: SET.GEOM: a quadrilateral needs eight finite numbers"},
        FailureCase{"QuadGeomInfinite", "%CREATE.BACK 1 %SET.GEOM 0 0 4 0 4 3 0 -Infinity %END", false,
                    "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n",
                    "line 1: SET.GEOM: a quadrilateral needs eight finite numbers"},
        FailureCase{"HeightWord", RED_CIRCLE_FILE + "%SET.HEIGHT high %END", false, RED_CIRCLE,
                    "line 2: SET.HEIGHT: the height is not a finite number"},
        FailureCase{"HeightNan", RED_CIRCLE_FILE + "%SET.HEIGHT NAN %END", false, RED_CIRCLE,
                    "line 2: SET.HEIGHT: the height is not a finite number"},
        FailureCase{"HeightInfinite", RED_CIRCLE_FILE + "%SET.HEIGHT inf %END", false, RED_CIRCLE,
                    "line 2: SET.HEIGHT: the height is not a finite number"},
        FailureCase{"HeightOnlySign", RED_CIRCLE_FILE + "%SET.HEIGHT - 2 %END", false, RED_CIRCLE,
                    "line 2: SET.HEIGHT: the height is not a finite number"},
        FailureCase{"HeightMissingAtTheEnd", RED_CIRCLE_FILE + "%SET.HEIGHT", false, RED_CIRCLE,
                    "line 2: SET.HEIGHT: the height is not a finite number"},
        FailureCase{"ColourMissingAtTheEnd", RED_CIRCLE_FILE + "%SET.COLOR \n", false, RED_CIRCLE,
                    "line 2: SET.COLOR: the colour name is missing"},
        FailureCase{"TranslateHalf", RED_CIRCLE_FILE + "%TRANSLATE 1 x %END", false, RED_CIRCLE,
                    "line 2: TRANSLATE: needs two finite numbers"},
        FailureCase{"TranslateNotFinite", RED_CIRCLE_FILE + "%TRANSLATE 1e999 0 %END", false, RED_CIRCLE,
                    "line 2: TRANSLATE: needs two finite numbers"},
        FailureCase{"TranslateVertexNoIndex", RED_CIRCLE_FILE + "%TRANSLATE.VERTEX x 1 1 %END", false,
                    RED_CIRCLE, "line 2: TRANSLATE.VERTEX: needs an index and two finite numbers"},
        FailureCase{"TranslateVertexHalf", RED_CIRCLE_FILE + "%TRANSLATE.VERTEX 0 5 %END", false, RED_CIRCLE,
                    "line 2: TRANSLATE.VERTEX: needs an index and two finite numbers"},
        FailureCase{"NegativeRadius", RED_CIRCLE_FILE + "%SET.GEOM 7 8 -1 %END", false, RED_CIRCLE,
                    "line 2: SET.GEOM" + CIRCLE_FAULT},
        FailureCase{"QuadGeomOverLines", "%CREATE.BACK 1\n%SET.GEOM 0 0\n4 0\n4 3\n0 x\n%END", false,
                    "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n", "line 2: SET.GEOM" + QUAD_FAULT},
        FailureCase{"TranslateSideNan", RED_CIRCLE_FILE + "%TRANSLATE.SIDE 0 nan 1 %END", false, RED_CIRCLE,
                    "line 2: TRANSLATE.SIDE: needs an index and two finite numbers"}),
    [](const auto& info) { return std::string(info.param.name); });

// Numbers of 63 characters, one more than a short token of the stdio-based reader held: as a kind they are
// the integer they spell, as a radius they read whole wherever they fall, also across the 4 KiB edge of a
// stdio buffer and the reader's own block edge, and every primitive after them is read too.
TEST_F(ModelReaderTest, SixtyThreeCharacterNumbersAnywhere) {
    // 62 zeros and a 2 make 63 characters that spell 2, a circle; a word cut short would leave
    // zeros alone and fail as kind 0.
    EXPECT_EQ(read("%CREATE.BACK " + std::string(62, '0') + "2 %END").result, 1);
    EXPECT_EQ(modelText(), CIRCLE);
    clearModel();
    ReadResult big = read("%CREATE.BACK " + std::string(63, '1') + " %END");
    EXPECT_EQ(big.result, 0);
    // 63 ones are refused as a kind. The empty console tells this apart from a file that ended too
    // early, which would have printed the message.
    EXPECT_EQ(big.console, "");

    // 2 + 60 + 1 characters. The final 5 is far below the precision of a double, so the value
    // rounds to 1.
    const std::string radius = "1." + std::string(60, '0') + "5";        // 63 characters, value 1 (rounded)
    // 4 + 56 + 3 characters. The exponent p1 at the very end doubles the value, so losing the last
    // characters would give 1 instead of 2.
    const std::string hexRadius = "0x1." + std::string(56, '0') + "8p1"; // 63 characters, value 2
    for (size_t edge : {size_t{4096}, TextScanner::DEFAULT_BLOCK}) {
        // How many characters of the number lie before the edge: with 0 the edge falls just ahead
        // of it, with 63 just behind it, and the others split it.
        for (size_t into : {size_t{0}, size_t{1}, size_t{31}, size_t{62}, size_t{63}}) {
            std::string text = "%CREATE.BACK 2\n%SET.GEOM 1 2 ";
            // The text so far has 29 characters. For edge 4096 and 31 characters in, 4036 blanks
            // follow, the number starts at offset 4065 and its 32nd character is the first past
            // the edge. The subtraction is unsigned, so an edge smaller than the text plus `into`
            // would wrap to a huge count.
            text +=
                std::string(edge - into - text.size(), ' ') + radius; // the edge falls `into` characters in
            text += "\n%CREATE.BACK 2 %SET.GEOM 0 0 " + hexRadius;
            // Fifty quads with heights 0 to 49, so that a slip after the long numbers shows up as
            // a failed read or a wrong last height.
            for (int i = 0; i < 50; ++i)
                text += "\n%CREATE.BACK 1 %SET.HEIGHT " + std::to_string(i);
            ReadResult r = read(text + "\n%END\n");
            EXPECT_EQ(r.result, 1) << "edge " << edge << ", " << into << " characters in";
            ASSERT_NE(modelHead, nullptr);
            const Circ* first = dynamic_cast<const Circ*>(modelHead);
            const Circ* second = dynamic_cast<const Circ*>(modelHead->next);
            // A cast to Circ gives null for a primitive of another type, so this has to hold
            // before the radii are read.
            ASSERT_TRUE(first && second);
            // Compared with what strtod makes of the same characters, so the scanner must agree
            // with it exactly, rounding included.
            EXPECT_EQ(first->radius, std::strtod(radius.c_str(), nullptr));
            EXPECT_EQ(second->radius, 2.0);
            // The list is a ring: the one before the head is the last, here the quad of height 49.
            EXPECT_EQ(modelHead->prev->height, 49.0); // the last primitive was read
            // Needed on each pass, since CREATE.BACK appends: otherwise modelHead would still be
            // the first pass's circle and the later passes would check old primitives.
            clearModel();
        }
    }
}

// The circle at 5 5 is made behind the quad and moved ahead of it, then a default circle goes to
// the back. The bad height stops the read there, and neither the order nor the last circle, still
// at height 0, is undone.
TEST_F(ModelReaderTest, FailureAfterReorderingKeepsTheOrder) {
    EXPECT_EQ(
        read("%CREATE.BACK 1 %CREATE.BACK 2 %SET.GEOM 5 5 1 %MOVE.FRONT %CREATE.BACK 2 %SET.HEIGHT x").result,
        0);
    EXPECT_EQ(modelText(), "circle 5 5 1 color=000000 height=0\n"
                           "quad 0 0 1 0 1 1 0 1 color=000000 height=0\n" +
                               CIRCLE);
}

} // namespace
