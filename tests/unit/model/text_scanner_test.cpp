// The model file's conversions against the C library's own sscanf: same success, same value to the bit, and
// the stream left where sscanf stops; values that are not finite count as failures.
#include "model/text_scanner.h"
#include "stream_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

// Compares readDouble on text with sscanf("%lg%n"); returns a description of the first difference, or "".
std::string compareReal(const std::string& text) {
    double expected = -42.0;
    int consumed = -1;
    int r = std::sscanf(text.c_str(), "%lg%n", &expected, &consumed);
    if (r == 1 && !std::isfinite(expected)) r = 0; // our rule: not finite is no number

    StreamText in(text);
    TextScanner scanner(in.stream());
    double value = -42.0;
    int got = scanner.readDouble(value);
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

std::string compareInt(const std::string& text) {
    int expected = -42, consumed = -1;
    int r = std::sscanf(text.c_str(), "%d%n", &expected, &consumed);
    StreamText in(text);
    TextScanner scanner(in.stream());
    int value = -42;
    int got = scanner.readInt(value);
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

TEST_P(RealTest, MatchesSscanf) {
    const std::string text = GetParam();
    EXPECT_EQ(compareReal(text), "") << "input \"" << text << "\"";
    EXPECT_EQ(compareReal(text + TAIL), "") << "input \"" << text << "\" and blanks";
    EXPECT_EQ(compareReal(text + LETTERS), "") << "input \"" << text << "\" and letters";
    EXPECT_EQ(compareReal(text + "\n7" + TAIL), "") << "input \"" << text << "\", a line break and a 7";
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
    EXPECT_EQ(compareInt(text), "") << "input \"" << text << "\"";
    EXPECT_EQ(compareInt(text + TAIL), "") << "input \"" << text << "\" and blanks";
    EXPECT_EQ(compareInt(text + LETTERS), "") << "input \"" << text << "\" and letters";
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
        std::string real = compareReal(text), integer = compareInt(text);
        if (!real.empty() || !integer.empty()) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", input \"" << text << "\": " << real << " " << integer;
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

TEST(TextScannerTest, ReadDoublesStopsAtTheFirstFailure) {
    StreamText in("1 2 x 4");
    TextScanner scanner(in.stream());
    double v[4] = {0, 0, 9, 9};
    EXPECT_EQ(scanner.readDoubles(v, 4), 2);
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
    StreamText in(c.text);
    TextScanner scanner(in.stream());
    std::string buf(c.size + 8, '#'); // the guard after the buffer must stay untouched
    size_t length = 999;
    EXPECT_EQ(scanner.readWord(&buf[0], c.size, length), c.result);
    if (c.result == 1) {
        EXPECT_EQ(std::string(buf.c_str()), c.word);
        EXPECT_EQ(length, c.length);
    }
    EXPECT_EQ(buf.substr(c.size), std::string(8, '#'));
    EXPECT_EQ(in.rest(), c.rest);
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
                      WordCase{"PercentInside", "CREATE.BACK%END 1", 80, 1, "CREATE.BACK%END", 15, " 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextScannerTest, SkipPastFindsTheCharacter) {
    StreamText in("free text\n% CREATE");
    TextScanner scanner(in.stream());
    EXPECT_EQ(scanner.skipPast('%'), 1);
    EXPECT_EQ(in.rest(), " CREATE");
}

TEST(TextScannerTest, SkipPastReachesTheEnd) {
    StreamText in("no command here");
    TextScanner scanner(in.stream());
    EXPECT_EQ(scanner.skipPast('%'), 0);
    EXPECT_EQ(in.rest(), "");
}

} // namespace
