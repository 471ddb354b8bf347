// The model file's conversions against the C library's own sscanf: same success, same value to the bit, and
// the stream left where sscanf stops; values that are not finite count as failures.
#include "model/shared_scanner.h"
#include "model/text_scanner.h"
#include "stream_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <random>
#include <string>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace {

// Compares readDouble on text with sscanf("%lg%n"), reading the stream in blocks of the given size; returns a
// description of the first difference, or "". The stream's position is checked after the scanner has ended
// (it seeks back over what it read ahead).
std::string compareReal(const std::string& text, size_t block = TextScanner::DEFAULT_BLOCK) {
    double expected = -42.0;
    int consumed = -1;
    int r = std::sscanf(text.c_str(), "%lg%n", &expected, &consumed);
    if (r == 1 && !std::isfinite(expected)) r = 0; // our rule: not finite is no number

    StreamText in(text);
    double value = -42.0;
    int got;
    {
        TextScanner scanner(in.stream(), block);
        got = scanner.readDouble(value);
    }
    std::string rest = in.rest();
    if (got != r) return "result " + std::to_string(got) + ", sscanf " + std::to_string(r);
    if (r != 1) return value == -42.0 ? "" : "value changed on failure";
    if (std::memcmp(&value, &expected, sizeof value) != 0) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "value %.17g (%a), sscanf %.17g (%a)", value, value, expected,
                      expected);
        return buf;
    }
    if (rest != text.substr(static_cast<size_t>(consumed))) return "stopped before \"" + rest + "\"";
    return "";
}

std::string compareInt(const std::string& text, size_t block = TextScanner::DEFAULT_BLOCK) {
    int expected = -42, consumed = -1;
    int r = std::sscanf(text.c_str(), "%d%n", &expected, &consumed);
    StreamText in(text);
    int value = -42;
    int got;
    {
        TextScanner scanner(in.stream(), block);
        got = scanner.readInt(value);
    }
    std::string rest = in.rest();
    if (got != r) return "result " + std::to_string(got) + ", sscanf " + std::to_string(r);
    if (r != 1) return value == -42 ? "" : "value changed on failure";
    if (value != expected) return "value " + std::to_string(value) + ", sscanf " + std::to_string(expected);
    if (rest != text.substr(static_cast<size_t>(consumed))) return "stopped before \"" + rest + "\"";
    return "";
}

// Every case also runs with a long tail of other characters after it: the scanner reads long buffered runs
// differently from short ones near the end of what the stream has buffered.
const std::string TAIL(40, ' ');
const std::string LETTERS(40, 'q');

class RealTest : public ::testing::TestWithParam<const char*> {};

// Block sizes that put an edge at every character, at odd places, and nowhere near a short text.
const size_t SOME_BLOCKS[] = {1, 3, TextScanner::DEFAULT_BLOCK};

TEST_P(RealTest, MatchesSscanf) {
    const std::string text = GetParam();
    for (size_t block : SOME_BLOCKS) {
        EXPECT_EQ(compareReal(text, block), "") << "input \"" << text << "\", blocks of " << block;
        EXPECT_EQ(compareReal(text + TAIL, block), "") << "input \"" << text << "\" and blanks, " << block;
        EXPECT_EQ(compareReal(text + LETTERS, block), "")
            << "input \"" << text << "\" and letters, " << block;
        EXPECT_EQ(compareReal(text + "\n7" + TAIL, block), "")
            << "input \"" << text << "\", a line break and a 7, " << block;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tricky, RealTest,
    ::testing::Values(
        // plain forms and signs
        "0", "7", "-0", "+3.25", "-.5", "1.", "1.e1", ".5e-3", "  \n\t 7", "\v\f\r8", "007.50", "1,5",
        "12abc", "+-1", "--1", "-", "+", ".", "+.", "-.e1", ".e1", "", "   ", "x", "..1", "1..2", "1.2.3",
        // exponents: glibc takes a dangling "e" or "e+" and reads the number before it
        "1e5", "1E5", "1e05", "1e+5x", "1e", "1e ", "1ex", "1e+", "1e+x", "1e-+5", "1e5e5", "0e", "0.5e",
        "1e-", "5e+-1", "2E", ".5E+07", "1e.5",
        // hexadecimal
        "0x1p3", "0X1.8P1", "0x1.8", "0x1p", "0x1p+", "0x1p-2x", "+0x1p1", "-0x.8", "0x8.", "0x1.p", "0x1e",
        "0xABCDEFp-4", "0xfp0", "0x", "0X", "0x ", "0xg", "0x.", "0x.p1", "0xp1", "0x+1", "0x-1", "00x1",
        "0x1.fffffffffffffp1023", "0x1p-1074", "0x1p-1080", "0x1.0000000000000801p0",
        // not finite, or no number at all
        "inf", "-inf", "INF", "infinity", "in", "infin", "nan", "NaN", "nan(12)", "-nan", "1e400", "-1e400",
        "1.7976931348623159e308", "0x1p1024", "i", "n",
        // rounding and range edges
        "1e-400", "4.9e-324", "2.4703282292062327e-324", "2.4703282292062328e-324", "1.7976931348623157e308",
        "1.7976931348623158e308", "0.1", "0.3", "9007199254740993", "123456789012345678901234567890",
        "2.2250738585072011e-308", "2.2250738585072012e-308", "0.000000000000000000000000000000000000000001",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124",
        "1.00000000000000011102230246251565404236316680908203126"));

class IntTest : public ::testing::TestWithParam<const char*> {};

TEST_P(IntTest, MatchesSscanf) {
    const std::string text = GetParam();
    for (size_t block : SOME_BLOCKS) {
        EXPECT_EQ(compareInt(text, block), "") << "input \"" << text << "\", blocks of " << block;
        EXPECT_EQ(compareInt(text + TAIL, block), "") << "input \"" << text << "\" and blanks, " << block;
        EXPECT_EQ(compareInt(text + LETTERS, block), "") << "input \"" << text << "\" and letters, " << block;
    }
}

INSTANTIATE_TEST_SUITE_P(Tricky, IntTest,
                         ::testing::Values("1", "+1", "-1", "0", "-0", "007", "  \n 12", "12e3", "0x10",
                                           "3.7", "+", "-", "- 1", "+-1", "", " ", "x1", "2147483647",
                                           "2147483648", "-2147483648", "-2147483649", "4294967297",
                                           "9223372036854775807", "9223372036854775808",
                                           "-9223372036854775808", "-9223372036854775809",
                                           "99999999999999999999", "-99999999999999999999",
                                           "000000000000000000000000000000042"));

// Random texts over the characters that matter to numbers; the seed is printed on failure.
TEST(TextScannerRandomTest, RealsAndIntsMatchSscanf) {
    const char alphabet[] = "0123456789+-.eEpPxXaAfFinINt \n";
    const unsigned seed = 20240611;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(0, 40), pick(0, sizeof alphabet - 2);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        const size_t block = i % 4 == 0 ? 1 + i % 7 : TextScanner::DEFAULT_BLOCK;
        std::string real = compareReal(text, block), integer = compareInt(text, block);
        if (!real.empty() || !integer.empty()) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", input \"" << text << "\", blocks of " << block << ": "
                          << real << " " << integer;
        }
    }
}

// Decimal mantissas of up to 25 digits with a point somewhere and exponents over the whole range of double.
TEST(TextScannerRandomTest, DecimalNumbersConvertExactly) {
    const unsigned seed = 777;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> digitCount(1, 25), digit(0, 9), exponent(-340, 320);
    for (int i = 0; i < 20000; ++i) {
        int count = digitCount(random);
        std::string text;
        for (int d = 0; d < count; ++d)
            text += static_cast<char>('0' + digit(random));
        text.insert(std::uniform_int_distribution<int>(0, count)(random), ".");
        if (i % 2) text += "e" + std::to_string(exponent(random));
        text +=
            TAIL.substr(0, static_cast<size_t>(i % 41)); // near the end of the buffered text, or far from it
        ASSERT_EQ(compareReal(text), "") << "seed " << seed << ", input \"" << text << "\"";
    }
}

TEST(TextScannerTest, LongNumbersAreReadWhole) {
    std::string digits = "1." + std::string(5000, '0') + "1e1 rest";
    EXPECT_EQ(compareReal(digits), "");
    EXPECT_EQ(compareInt(std::string(5000, '0') + "17 rest"), "");
}

// Numbers far longer than the digits a real keeps: the digits after the kept ones still decide the rounding
// (a 1 far down breaks a tie), and a long run of zeros before or after the point only moves the scale.
TEST(TextScannerTest, NumbersLongerThanTheKeptDigitsRoundLikeSscanf) {
    const std::string halfway = "9007199254740993"; // 2^53 + 1: exactly between two doubles
    const std::string cases[] = {
        halfway + std::string(3000, '0'),                      // the tie, scaled: rounds to even
        halfway + std::string(3000, '0') + "1",                // just above the tie: rounds up
        halfway + "." + std::string(3000, '0') + "1",          // the same after the point
        "0." + std::string(3000, '0') + "1e3010",              // leading zeros after the point
        std::string(3000, '0') + halfway + "e-2",              // leading zeros before it
        "0x1" + std::string(200, '0') + "1p-800",              // hexadecimal past 32 digits
        "0x1.00000000000008" + std::string(200, '0') + "p0",   // hexadecimal tie: to even
        "0x1.00000000000008" + std::string(200, '0') + "1p0",  // just above it: up
        "1" + std::string(400, '0') + "e-100",                 // overflows: no number
        "1e" + std::string(3000, '0') + "5",                   // an exponent with long zeros
        "1e-" + std::string(30, '9'),                          // underflows to 0
        "0." + std::string(800, '0') + "24703282292062328e-0", // below the smallest subnormal
    };
    for (const std::string& text : cases) {
        for (size_t block : {size_t{1}, size_t{64}, TextScanner::DEFAULT_BLOCK})
            EXPECT_EQ(compareReal(text + " rest", block), "")
                << text.substr(0, 40) << "... in blocks of " << block;
    }
}

// --- Tokens across block edges ---
//
// Each shape makes a token of exactly n characters. Every length around a size the scanner works with (the
// quick paths' 9 integer and 19 real digits, the 8- and 16-byte word moves and the 16-byte pad, the kept 32
// hexadecimal and 800 decimal digits, the 63 characters a stdio-based reader once kept in place, the 4096-
// and 65536-byte blocks) is placed so that a block edge falls before it, inside it, at its last character
// and right after it. A number 5 comes first, so the token is the second conversion of the scanner; a 7
// comes after it and must read too.

std::string digitRun(size_t n, const char* alphabet = "1234567890") {
    std::string out;
    const size_t size = std::strlen(alphabet);
    for (size_t i = 0; i < n; ++i)
        out += alphabet[(i * 7 + 3) % size];
    return out;
}

struct Shape {
    const char* name;
    size_t minimum; // the shortest token of this shape
    bool integer;   // also read with readInt
    std::string (*make)(size_t n);
};

const Shape SHAPES[] = {
    {"Digits", 1, true, [](size_t n) { return digitRun(n); }},
    {"Negative", 2, true, [](size_t n) { return "-" + digitRun(n - 1); }},
    {"LeadingZeros", 1, true, [](size_t n) { return std::string(n - 1, '0') + "7"; }},
    {"Point", 3, false, [](size_t n) { return digitRun(n / 2) + "." + digitRun(n - n / 2 - 1); }},
    {"FractionZeros", 3, false, [](size_t n) { return "0." + std::string(n - 3, '0') + "3"; }},
    {"Exponent", 5, false, [](size_t n) { return digitRun(n - 4) + "e-12"; }},
    {"Hex", 3, false, [](size_t n) { return "0x" + digitRun(n - 2, "1a2b3c4d5e6f7089"); }},
    {"HexExponent", 7, false, [](size_t n) { return "0x1." + digitRun(n - 7, "f0e1d2c3") + "p-3"; }},
};

const size_t LENGTHS[] = {1,  2,  3,  4,   5,   6,   7,   8,   9,   10,  11,   15,   16,
                          17, 18, 19, 20,  21,  23,  24,  25,  31,  32,  33,   34,   35,
                          63, 64, 65, 255, 256, 257, 799, 800, 801, 802, 4095, 4096, 4097};
const size_t BLOCKS[] = {1, 2, 7, 64, 4096, TextScanner::DEFAULT_BLOCK};

// Where the token starts: at the front, and so that a block edge falls 1, 2, n/2, n - 1, n and n + 1
// characters into it.
std::vector<size_t> startsFor(size_t block, size_t n) {
    std::vector<size_t> starts = {2, 3};
    for (size_t into : {size_t{1}, size_t{2}, n / 2, n - 1, n, n + 1}) {
        if (block > into + 2 && block - into < 2 * 4096 + 8) starts.push_back(block - into);
    }
    return starts;
}

// Reads "5", the token and "7" in blocks of the given size; "" or what went wrong.
template <class T>
std::string readAcrossEdges(const std::string& token, size_t start, size_t block) {
    const std::string text = "5" + std::string(start - 1, ' ') + token + " 7\n";
    T expected{};
    int consumed = -1;
    const char* format = std::is_same<T, int>::value ? "%d%n" : "%lg%n";
    int r = std::sscanf(token.c_str(), format, &expected, &consumed);
    if constexpr (std::is_same<T, double>::value) {
        if (r == 1 && !std::isfinite(expected)) r = 0;
    }
    StreamText in(text);
    TextScanner scanner(in.stream(), block);
    auto read = [&scanner](T& v) {
        if constexpr (std::is_same<T, int>::value)
            return scanner.readInt(v);
        else
            return scanner.readDouble(v);
    };
    T first{}, value{}, last{};
    if (read(first) != 1 || first != 5) return "the 5 before it did not read";
    const int got = read(value);
    if (got != r) return "result " + std::to_string(got) + ", sscanf " + std::to_string(r);
    if (r == 1 && std::memcmp(&value, &expected, sizeof value) != 0) return "value differs from sscanf's";
    if (r == 1 && static_cast<size_t>(consumed) != token.size()) return "sscanf did not take the whole token";
    if (r == 1 && (read(last) != 1 || last != 7)) return "the 7 after it did not read";
    return "";
}

class EdgeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(EdgeTest, TokenReadsWhereverTheBlockEdgeFalls) {
    const Shape& shape = GetParam();
    int failures = 0;
    for (size_t n : LENGTHS) {
        if (n < shape.minimum) continue;
        const std::string token = shape.make(n);
        for (size_t block : BLOCKS) {
            for (size_t start : startsFor(block, n)) {
                std::string real = readAcrossEdges<double>(token, start, block);
                std::string integer = shape.integer ? readAcrossEdges<int>(token, start, block) : "";
                if ((real.empty() && integer.empty()) || ++failures > 10) continue;
                ADD_FAILURE() << shape.name << " of " << n << " characters from offset " << start
                              << " in blocks of " << block << ": " << real << " " << integer;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EdgeTest, ::testing::ValuesIn(SHAPES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextScannerTest, ReadDoublesStopsAtTheFirstFailure) {
    StreamText in("1 2 x 4");
    double v[4] = {0, 0, 9, 9};
    {
        TextScanner scanner(in.stream());
        EXPECT_EQ(scanner.readDoubles(v, 4), 2);
    }
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 9);
    EXPECT_EQ(in.rest(), "x 4");
}

TEST(TextScannerTest, ReadDoublesAtTheEnd) {
    StreamText in("  \n");
    TextScanner scanner(in.stream());
    double v[2];
    EXPECT_EQ(scanner.readDoubles(v, 2), EOF);
}

struct WordCase {
    const char* name;
    std::string text;
    size_t size;
    int result;
    std::string word; // what the buffer holds
    size_t length;
    std::string rest;
};

class WordTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordTest, ReadsTheWholeWordAndKeepsWhatFits) {
    const WordCase& c = GetParam();
    for (size_t block : {size_t{1}, size_t{3}, size_t{16}, size_t{17}, TextScanner::DEFAULT_BLOCK}) {
        StreamText in(c.text);
        std::string buf(c.size + 8, '#'); // the guard after the buffer must stay untouched
        size_t length = 999;
        {
            TextScanner scanner(in.stream(), block);
            EXPECT_EQ(scanner.readWord(&buf[0], c.size, length), c.result) << "blocks of " << block;
        }
        if (c.result == 1) {
            EXPECT_EQ(std::string(buf.c_str()), c.word) << "blocks of " << block;
            EXPECT_EQ(length, c.length) << "blocks of " << block;
        }
        EXPECT_EQ(buf.substr(c.size), std::string(8, '#')) << "blocks of " << block;
        EXPECT_EQ(in.rest(), c.rest) << "blocks of " << block;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WordTest,
    ::testing::Values(WordCase{"Plain", " \n END next", 80, 1, "END", 3, " next"},
                      WordCase{"AtTheEnd", "RED", 32, 1, "RED", 3, ""},
                      WordCase{"Empty", "", 80, EOF, "", 0, ""},
                      WordCase{"Blank", " \t\n ", 80, EOF, "", 0, ""},
                      WordCase{"Fits", std::string(31, 'A') + "\n", 32, 1, std::string(31, 'A'), 31, "\n"},
                      WordCase{"OneTooLong", std::string(32, 'A') + " x", 32, 1, std::string(31, 'A'), 32,
                               " x"},
                      WordCase{"FarTooLong", std::string(1000, 'K') + "\t%END", 80, 1, std::string(79, 'K'),
                               1000, "\t%END"},
                      WordCase{"SixteenLetters", "TRANSLATE.VERTEX 1", 80, 1, "TRANSLATE.VERTEX", 16, " 1"},
                      WordCase{"ControlCharacterInside",
                               "A\x01"
                               "B C",
                               80, 1,
                               "A\x01"
                               "B",
                               3, " C"},
                      WordCase{"PercentInside", "CREATE.BACK%END 1", 80, 1, "CREATE.BACK%END", 15, " 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextScannerTest, SkipPastFindsTheCharacter) {
    for (size_t block : {size_t{1}, size_t{4}, TextScanner::DEFAULT_BLOCK}) {
        StreamText in("free text\n% CREATE");
        {
            TextScanner scanner(in.stream(), block);
            EXPECT_EQ(scanner.skipPast('%'), 1);
        }
        EXPECT_EQ(in.rest(), " CREATE") << "blocks of " << block;
    }
}

TEST(TextScannerTest, SkipPastReachesTheEnd) {
    StreamText in("no command here");
    {
        TextScanner scanner(in.stream(), 4);
        EXPECT_EQ(scanner.skipPast('%'), 0);
    }
    EXPECT_EQ(in.rest(), "");
}

// The marked line is the one of the character before the mark, however many blocks were read since.
TEST(TextScannerTest, MarkedLineCountsEveryBlock) {
    const std::string text = "one\n\ntwo %here\n 1 2\n\n 3 4 5 6\n";
    for (size_t block : {size_t{1}, size_t{2}, size_t{5}, size_t{9}, TextScanner::DEFAULT_BLOCK}) {
        StreamText in(text);
        TextScanner scanner(in.stream(), block);
        EXPECT_EQ(scanner.markedLine(), 1);
        ASSERT_EQ(scanner.skipPast('%'), 1);
        scanner.mark();
        double v[6];
        EXPECT_EQ(scanner.readDoubles(v, 6), 0); // "here" is no number
        char word[8];
        size_t length;
        EXPECT_EQ(scanner.readWord(word, sizeof word, length), 1);
        EXPECT_EQ(scanner.readDoubles(v, 6), 6);
        EXPECT_EQ(scanner.markedLine(), 3) << "blocks of " << block;
    }
}

// Scanners on one stream: the last one made is the one found; a scanner on another stream is not.
TEST(TextScannerTest, BoundToFindsTheInnermostScannerOfTheStream) {
    StreamText a("1 2 3"), b("4");
    EXPECT_EQ(TextScanner::boundTo(a.stream()), nullptr);
    {
        TextScanner outer(a.stream());
        {
            TextScanner other(b.stream());
            EXPECT_EQ(TextScanner::boundTo(a.stream()), &outer);
            EXPECT_EQ(TextScanner::boundTo(b.stream()), &other);
        }
        EXPECT_EQ(TextScanner::boundTo(b.stream()), nullptr);
        double v;
        EXPECT_EQ(outer.readDouble(v), 1);
        SharedScanner shared(a.stream()); // what readGeom does: continues from where outer stands
        EXPECT_EQ(shared->readDouble(v), 1);
        EXPECT_EQ(v, 2);
    }
    EXPECT_EQ(TextScanner::boundTo(a.stream()), nullptr);
    EXPECT_EQ(a.rest(), " 3");
}

// A stream that cannot seek (a pipe), written in small pieces: fread returns short blocks.
TEST(TextScannerTest, ReadsAPipeWrittenInPieces) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += std::to_string(i) + "." + std::to_string(i % 97) + (i % 5 ? " " : "\n");
    std::thread writer([&] {
        for (size_t at = 0; at < text.size();) {
            const size_t piece = std::min<size_t>(1 + at % 61, text.size() - at);
            if (write(fds[1], text.data() + at, piece) != static_cast<ssize_t>(piece)) break;
            at += piece;
        }
        close(fds[1]);
    });
    FILE* stream = fdopen(fds[0], "r");
    ASSERT_NE(stream, nullptr);
    {
        TextScanner scanner(stream, 100);
        for (int i = 0; i < 3000; ++i) {
            double v = -1;
            ASSERT_EQ(scanner.readDouble(v), 1) << i;
            EXPECT_EQ(v, std::stod(std::to_string(i) + "." + std::to_string(i % 97))) << i;
        }
        double v;
        EXPECT_EQ(scanner.readDouble(v), EOF);
    }
    writer.join();
    std::fclose(stream);
}

} // namespace
