// The description parser: the tree it builds from good files, and the exact error text (line:column) of bad
// ones.
#include "toolkit/tk_description.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name given here opens each expected error text. The size is passed separately, so a text
// with a NUL byte inside reaches the parser whole.
bool parse(const std::string& text, TkDescription* out, std::string* error) {
    return tkParseDescription("t.led", text.data(), text.size(), out, error);
}

// An accepted text gives a marker that no error text equals, so one string comparison serves both
// outcomes, and a bad file that slips through fails with a readable message.
std::string errorOf(const std::string& text) {
    TkDescription d;
    std::string error;
    if (parse(text, &d, &error)) return "(accepted)";
    return error;
}

TEST(Description, BuildsTheTreeWithNamesKindsAttributesAndPositions) {
    const std::string text = "# layout\n"
                             "main = dialog {\n"
                             "  TITLE = \"Prizma\" SIZE = 900x700\n"
                             "  vbox { topmsg = label { TITLE = \" \" }\n"
                             "         hbox { valuator { MIN = 0 MAX = 1 } heightval = text { } } }\n"
                             "}\n"
                             "snap = canvas { RASTERSIZE = 640x480 }\n";
    TkDescription d;
    std::string error;
    ASSERT_TRUE(parse(text, &d, &error)) << error;
    // Only top-level elements are counted here, main and snap. The size assertions in this test
    // come before the indexing that relies on them.
    ASSERT_EQ(d.elements.size(), 2u);
    const TkDescElement& main = *d.elements[0];
    EXPECT_EQ(main.name, "main");
    EXPECT_EQ(main.kind, "dialog");
    EXPECT_EQ(main.line, 2);
    // The position is that of the kind and not of the name: in "main = dialog" the word dialog
    // starts at column 8. The line is 2 because the comment line counts.
    EXPECT_EQ(main.column, 8);
    ASSERT_NE(main.attribute("TITLE"), nullptr);
    EXPECT_STREQ(main.attribute("TITLE"), "Prizma");
    EXPECT_STREQ(main.attribute("SIZE"), "900x700");
    // An absent attribute gives a null pointer, which keeps it apart from one that is present but
    // empty.
    EXPECT_EQ(main.attribute("K_ANY"), nullptr);
    ASSERT_EQ(main.children.size(), 1u);
    const TkDescElement& box = *main.children[0];
    EXPECT_EQ(box.kind, "vbox");
    EXPECT_TRUE(box.name.empty());
    ASSERT_EQ(box.children.size(), 2u);
    EXPECT_EQ(box.children[0]->name, "topmsg");
    EXPECT_STREQ(box.children[0]->attribute("TITLE"), " ");
    const TkDescElement& row = *box.children[1];
    ASSERT_EQ(row.children.size(), 2u);
    EXPECT_EQ(row.children[0]->kind, "valuator");
    EXPECT_STREQ(row.children[0]->attribute("MAX"), "1");
    EXPECT_EQ(row.children[1]->name, "heightval");
    EXPECT_EQ(d.elements[1]->kind, "canvas");
    EXPECT_STREQ(d.elements[1]->attribute("RASTERSIZE"), "640x480");
}

TEST(Description, UnescapesStringsAndKeepsBareWordsWhole) {
    TkDescription d;
    std::string error;
    // After the C++ escapes are resolved, the parser sees the four escapes for quote, backslash,
    // newline and tab. The plain letter behind each one shows that decoding consumes exactly two
    // characters.
    ASSERT_TRUE(parse("label { A = \"q\\\"b\\\\s\\nn\\tt\" B = -1.5e+3 C = \"\" }", &d, &error)) << error;
    EXPECT_STREQ(d.elements[0]->attribute("A"), "q\"b\\s\nn\tt");
    EXPECT_STREQ(d.elements[0]->attribute("B"), "-1.5e+3");
    // EXPECT_STREQ treats a null pointer and an empty string as different, so this also proves
    // that the attribute was stored.
    EXPECT_STREQ(d.elements[0]->attribute("C"), "");
}

TEST(Description, AcceptsExactlyThirtyTwoLevels) {
    // The dialog is level 1 and the loop adds 31 boxes, which makes 32. Each element holds a
    // single box, so the rule of one child per dialog is kept as well.
    std::string deep = "dialog {";
    for (int i = 1; i < 32; ++i)
        deep += " vbox {";
    std::string closing(32, '}'); // the 33rd level below starts at column 8 + 31 * 7 + 2
    EXPECT_EQ(errorOf(deep + closing), "(accepted)");
    // The extra box closes itself, so the braces stay balanced and the depth is the only fault.
    EXPECT_EQ(errorOf(deep + " vbox { }" + closing), "t.led:1:227: elements nested deeper than 32 levels");
}

// The text is a std::string because some rows carry a NUL byte, at which a plain character pointer
// would appear to end.
struct BadCase {
    const char* name;
    std::string text;
    const char* error;
};

class BadDescription : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadDescription, GivesLineColumnAndReason) {
    EXPECT_EQ(errorOf(GetParam().text), GetParam().error);
}

// A fault inside a string is reported at its opening quote: the NUL in NulInString is at column
// 15, the error at 13. A missing token is reported where something else was found, or just past
// the end, as in UnclosedElement with 16 characters and column 17. The rows with NUL bytes give
// their length by hand, 11 and 18, since construction from the bare literal would stop at the NUL;
// a changed text needs a new count.
const BadCase badCases[] = {
    {"Empty", "", "t.led:1:1: empty description: no element"},
    {"OnlyComment", "# nothing\n  \n", "t.led:3:1: empty description: no element"},
    {"UnknownKind", "main = dialog {\n  vbox { button { } }\n}", "t.led:2:10: unknown kind 'button'"},
    {"DuplicateName", "a = label { }\nb = label { }\n a = text { }", "t.led:3:2: duplicate name 'a'"},
    {"UnterminatedString", "label {\n TITLE = \"abc\n}", "t.led:2:10: unterminated string"},
    {"UnterminatedAtEnd", "label { TITLE = \"abc\\", "t.led:1:17: unterminated string"},
    {"UnknownEscape", "label { TITLE = \"a\\qb\" }", "t.led:1:17: unknown escape in string"},
    {"StrayByte", "label { TITLE = x; }", "t.led:1:18: unexpected character ';'"},
    {"BinaryByte", "label {\n\x01 }", "t.led:2:1: unexpected byte 0x01"},
    {"NulByte", std::string("label { \0 }", 11), "t.led:1:9: NUL byte"},
    {"NulInString", std::string("label { T = \"a\0\" }", 18), "t.led:1:13: NUL byte in string"},
    {"MissingBrace", "label TITLE = x", "t.led:1:7: '{' expected after the kind"},
    {"UnclosedElement", "vbox { label { }",
     "t.led:1:17: unexpected end of file, an attribute or an element expected"},
    {"MissingValue", "label { TITLE = }", "t.led:1:17: a value expected"},
    {"MissingEquals", "label { TITLE \"x\" }", "t.led:1:15: '=' expected"},
    {"KindAfterEquals", "a = \"dialog\" { }", "t.led:1:5: a kind expected after '='"},
    {"StrayCloseAtTop", "label { } }", "t.led:1:11: an element (kind or name) expected"},
    {"DialogWithoutChild", "main = dialog { TITLE = x }", "t.led:1:27: a dialog holds exactly one child"},
    {"DialogWithTwoBoxes", "dialog { vbox { } hbox { } }", "t.led:1:19: a dialog holds exactly one child"},
    {"DialogHoldsLeaf", "dialog { label { } }", "t.led:1:10: a dialog holds a box (vbox or hbox)"},
    {"NestedDialog", "vbox { dialog { vbox { } } }", "t.led:1:8: a dialog cannot be a child"},
    {"LeafWithChild", "label { text { } }", "t.led:1:9: a label holds no children"},
    {"DuplicateAttribute", "label { A = 1\n A = 2 }", "t.led:2:2: duplicate attribute 'A'"},
    {"TooLarge", std::string(TK_DESC_MAX_BYTES + 1, ' '), "t.led:1:1: file larger than 1 MiB"},
};

// GoogleTest builds test names from these, so each must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Table, BadDescription, ::testing::ValuesIn(badCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(Description, AcceptsAFileOfExactlyTheSizeLimit) {
    std::string text = "label { }";
    // Blanks pad the element to the last permitted byte. The TooLarge row has one byte more and
    // nothing but blanks, yet it expects the size error and not the one for an empty description,
    // so the size has to be checked first.
    text.resize(TK_DESC_MAX_BYTES, ' ');
    EXPECT_EQ(errorOf(text), "(accepted)");
}

} // namespace
