// prizma-render's command line: every accepted form of each option, each fault with its message, and the
// output format each way of asking for one gives.
#include "tools/render_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "glview/view_commands.h"

namespace {

// A row whose error is set and whose model is empty is checked for its message only: the values
// after it, such as NoModel's 800 and 600 or the zeros and nullptr elsewhere, are then not
// compared. Give a fault row a model name and all of them count.
struct ArgsCase {
    const char* name;
    std::vector<const char*> args; // after the program's name
    // Must not be null, since the test reads its first character to tell a fault from a success. A
    // substring is enough, so "bad size" matches whatever value the message quotes after it.
    const char* error;             // a substring of the fault, or "" for none
    std::string model, output;
    // The accepted range shows in the rows: 1 and 16384 pass as sides, 0 and 16385 are refused. A
    // single number sets both sides, so "64" gives 64 by 64, and no --size at all gives 800 by
    // 600.
    int width, height;
    // Compared as a value only; no view command is run here.
    ViewCommand view;
};

const ArgsCase kCases[] = {
    {"Minimal", {"m.prz", "-o", "o.png"}, "", "m.prz", "o.png", 800, 600, setPerspectiveView},
    {"OptionsBeforeTheModel",
     {"-o", "o.png", "--size", "64x48", "m.prz"},
     "",
     "m.prz",
     "o.png",
     64,
     48,
     setPerspectiveView},
    {"ValuesAfterEquals",
     {"m.prz", "--output=o.png", "--size=1x16384", "--view=cylindrical"},
     "",
     "m.prz",
     "o.png",
     1,
     16384,
     setParallelView},
    {"ShortOptionGlued", {"-oo.png", "m.prz", "--view", "x"}, "", "m.prz", "o.png", 800, 600, setViewX},
    {"StandardInput", {"-", "-o", "-.png", "--view", "y"}, "", "-", "-.png", 800, 600, setViewY},
    {"DashDashEndsOptions",
     {"-o", "o.png", "--view", "z", "--", "--odd.prz"},
     "",
     "--odd.prz",
     "o.png",
     800,
     600,
     setViewZ},
    {"NoModel", {"-o", "o.png"}, "no model file given", "", "o.png", 800, 600, setPerspectiveView},
    {"TwoModels",
     {"a.prz", "b.prz", "-o", "o.png"},
     "more than one model file",
     "a.prz",
     "o.png",
     800,
     600,
     setPerspectiveView},
    {"NoOutput", {"m.prz"}, "no output file given", "m.prz", "", 800, 600, setPerspectiveView},
    {"OutputMissingItsValue",
     {"m.prz", "-o"},
     "-o needs a file name",
     "m.prz",
     "",
     800,
     600,
     setPerspectiveView},
    {"UnknownOption", {"m.prz", "-o", "o.png", "--fov", "30"}, "unknown option --fov", "", "", 0, 0, nullptr},
    {"OldParallelFlag", {"m.prz", "o.png", "--parallel"}, "unknown option --parallel", "", "", 0, 0, nullptr},
    {"UnknownView", {"m.prz", "-o", "o.png", "--view", "top"}, "bad view \"top\"", "", "", 0, 0, nullptr},
    {"ViewOfWrongCase", {"m.prz", "-o", "o.png", "--view=X"}, "bad view \"X\"", "", "", 0, 0, nullptr},
    {"SizeZero", {"m.prz", "-o", "o.png", "--size", "0x10"}, "bad size \"0x10\"", "", "", 0, 0, nullptr},
    {"SizeTooLarge", {"m.prz", "-o", "o.png", "--size", "16385x10"}, "bad size", "", "", 0, 0, nullptr},
    {"SizeNegative", {"m.prz", "-o", "o.png", "--size", "-4x10"}, "bad size", "", "", 0, 0, nullptr},
    {"SizeWithSign", {"m.prz", "-o", "o.png", "--size", "4x+10"}, "bad size", "", "", 0, 0, nullptr},
    {"SizeWithTail", {"m.prz", "-o", "o.png", "--size", "4x10y"}, "bad size", "", "", 0, 0, nullptr},
    // one side: a square, as a thumbnailer asks for it
    {"SizeOneSide",
     {"m.prz", "-o", "o.png", "--size", "64"},
     "",
     "m.prz",
     "o.png",
     64,
     64,
     setPerspectiveView},
    {"SizeOneSideTooLarge", {"m.prz", "-o", "o.png", "--size=16385"}, "bad size", "", "", 0, 0, nullptr},
    {"SizeOneSideZero", {"m.prz", "-o", "o.png", "--size", "0"}, "bad size", "", "", 0, 0, nullptr},
    {"SizeOneSideWithTail", {"m.prz", "-o", "o.png", "--size", "64x"}, "bad size", "", "", 0, 0, nullptr},
    // the output is given once
    {"TwoOutputs",
     {"m.prz", "-o", "a.png", "-o", "b.png"},
     "more than one output file given",
     "",
     "",
     0,
     0,
     nullptr},
    {"TwoOutputsLongAndShort",
     {"m.prz", "--output=a.glb", "-ob.stl"},
     "more than one output file given",
     "",
     "",
     0,
     0,
     nullptr},
    {"UnknownFormat",
     {"m.prz", "-o", "o.png", "--format", "obj"},
     "bad format \"obj\"",
     "",
     "",
     0,
     0,
     nullptr},
    {"FormatOfWrongCase", {"m.prz", "-o", "o.png", "--format=GLB"}, "bad format", "", "", 0, 0, nullptr},
    {"FormatWithoutValue", {"m.prz", "-o", "o.png", "--format"}, "bad format", "", "", 0, 0, nullptr},
    {"SizeMissing", {"m.prz", "-o", "o.png", "--size"}, "bad size", "", "", 0, 0, nullptr},
    {"FirstFaultReported",
     {"--view", "w", "--size", "0x0", "m.prz", "-o", "o.png"},
     "bad view",
     "",
     "",
     0,
     0,
     nullptr},
};

class RenderOptionsTest : public ::testing::TestWithParam<ArgsCase> {};

// Each row is parsed into fresh options, so the 800, 600 and setPerspectiveView expected without
// --size or --view are what the options hold when nothing sets them.
TEST_P(RenderOptionsTest, ParsesOrSaysWhy) {
    const ArgsCase& c = GetParam();
    // The program's name takes the first place, as in main, and is counted: Minimal passes 4
    // entries for its 3 arguments. Unlike main's array, this one has no null pointer at its end,
    // so the parser has to stop by the count. That matters for rows such as SizeMissing, where the
    // option that wants a value is the last entry.
    std::vector<const char*> argv{"prizma-render"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    RenderOptions o;
    const std::string error = parseRenderOptions(static_cast<int>(argv.size()), argv.data(), o);
    if (*c.error) {
        // A fault that goes unnoticed fails here too: the returned string is then empty and
        // contains no message.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos); // one line
        // Leaves this row only; the other rows run as tests of their own.
        if (c.model.empty()) return;
    } else {
        EXPECT_EQ(error, "");
    }
    // Also reached by fault rows that name a model, which pin what the options hold despite the
    // fault: TwoModels keeps the first name, a.prz, and OutputMissingItsValue leaves the output
    // empty.
    EXPECT_EQ(o.model, c.model);
    EXPECT_EQ(o.output, c.output);
    EXPECT_EQ(o.width, c.width);
    EXPECT_EQ(o.height, c.height);
    EXPECT_EQ(o.view, c.view);
    EXPECT_FALSE(o.help || o.version);
}

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores; GoogleTest refuses others when it registers the tests.
INSTANTIATE_TEST_SUITE_P(Cases, RenderOptionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The flag stands between two faults, a bad size before it and an unknown option after it, so
// neither an earlier nor a later fault may hide it.
TEST(RenderOptionsHelp, HelpAndVersionWinOverFaults) {
    for (const char* flag : {"--help", "-h", "--version"}) {
        const char* argv[] = {"prizma-render", "--size", "0x0", flag, "--bogus"};
        RenderOptions o;
        EXPECT_EQ(parseRenderOptions(5, argv, o), "") << flag;
        // The conversion to std::string makes this compare the text; two const char pointers would
        // be compared by address.
        EXPECT_EQ(o.help, std::string(flag) != "--version") << flag;
        EXPECT_EQ(o.version, std::string(flag) == "--version") << flag;
    }
}

TEST(RenderOptionsViews, EveryNameIsAViewCommand) {
    EXPECT_EQ(viewCommandNamed("conic"), setPerspectiveView);
    EXPECT_EQ(viewCommandNamed("cylindrical"), setParallelView);
    EXPECT_EQ(viewCommandNamed("x"), setViewX);
    EXPECT_EQ(viewCommandNamed("y"), setViewY);
    EXPECT_EQ(viewCommandNamed("z"), setViewZ);
    // Names match whole and exactly: an empty one, or "conic" with a space after it, gives null.
    EXPECT_EQ(viewCommandNamed(""), nullptr);
    EXPECT_EQ(viewCommandNamed("conic "), nullptr);
}

// The output's format: --format's when given, else the output name's extension's, else PNG.
struct FormatCase {
    const char* name;
    std::vector<const char*> args;
    OutputFormat format;
};

// Every row here has to parse without a fault. DotInTheFolderOnly has its only dot before the last
// slash, so the name counts as having no extension and gives PNG, while in ExtensionAlone the
// whole name is taken as the extension.
const FormatCase kFormatCases[] = {
    {"PngByExtension", {"m.prz", "-o", "o.png"}, OutputFormat::Png},
    {"GlbByExtension", {"m.prz", "-o", "dir/o.glb"}, OutputFormat::Glb},
    {"StlByExtension", {"m.prz", "-o", "o.stl"}, OutputFormat::Stl},
    {"ExtensionInAnyCase", {"m.prz", "-o", "O.GLB"}, OutputFormat::Glb},
    {"StlInMixedCase", {"m.prz", "-o", "o.Stl"}, OutputFormat::Stl},
    // a name without an extension is a picture
    {"NoExtension", {"m.prz", "-o", "picture"}, OutputFormat::Png},
    {"GltfByExtension", {"m.prz", "-o", "o.GlTF"}, OutputFormat::Gltf},
    {"DotInTheFolderOnly", {"m.prz", "-o", "out.glb/picture"}, OutputFormat::Png},
    {"ExtensionAlone", {"m.prz", "-o", ".stl"}, OutputFormat::Stl},
    {"OtherExtensionWithFormat", {"m.prz", "-o", "o.jpg", "--format", "png"}, OutputFormat::Png},
    // --format wins over the name, before or after -o
    {"FormatForcesGlb", {"m.prz", "-o", "o.png", "--format", "glb"}, OutputFormat::Glb},
    {"FormatForcesGltf", {"m.prz", "-o", "o.glb", "--format=gltf"}, OutputFormat::Gltf},
    {"FormatForcesPng", {"--format=png", "m.prz", "-o", "o.stl"}, OutputFormat::Png},
    {"FormatForcesStl", {"m.prz", "--format", "stl", "-o", "thumbnail"}, OutputFormat::Stl},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase. Failures then show the row's name instead of a dump of its bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class RenderFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(RenderFormatTest, ByFormatOptionOrExtension) {
    const FormatCase& c = GetParam();
    std::vector<const char*> argv{"prizma-render"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    RenderOptions o;
    // Stops the row on a fault, so that the format is not judged from options that were only
    // partly filled in.
    ASSERT_EQ(parseRenderOptions(static_cast<int>(argv.size()), argv.data(), o), "");
    EXPECT_EQ(o.format, c.format);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderFormatTest, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An extension that is none of the three is refused without --format: a picture named .jpg would be a PNG.
TEST(RenderOptions, RefusesAnExtensionItDoesNotWrite) {
    const struct {
        const char* output;
        // The whole message, compared exactly, so a change of wording has to be made in all four
        // rows. The extension is quoted with its dot and in lower case: "dir.d/o.JPEG" gives
        // ".jpeg", and the dot in the folder's name plays no part. The .glbx row shows that
        // beginning like a known extension is not enough.
        const char* message;
    } cases[] = {
        {"x.jpg", "cannot write \".jpg\" files: name the output .png, .glb, .gltf or .stl, or give --format "
                  "png|glb|gltf|stl"},
        {"o.obj", "cannot write \".obj\" files: name the output .png, .glb, .gltf or .stl, or give "
                   "--format png|glb|gltf|stl"},
        {"o.glbx", "cannot write \".glbx\" files: name the output .png, .glb, .gltf or .stl, or give "
                   "--format png|glb|gltf|stl"},
        {"dir.d/o.JPEG", "cannot write \".jpeg\" files: name the output .png, .glb, .gltf or .stl, or give "
                         "--format png|glb|gltf|stl"},
    };
    for (const auto& c : cases) {
        // No --format here, as giving one would make the extension irrelevant:
        // OtherExtensionWithFormat above accepts o.jpg that way.
        const char* argv[] = {"prizma-render", "m.prz", "-o", c.output};
        RenderOptions o;
        EXPECT_EQ(parseRenderOptions(4, argv, o), c.message) << c.output;
    }
}

} // namespace
