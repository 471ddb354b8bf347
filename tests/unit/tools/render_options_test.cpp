// prizma-render's command line: every accepted form of each option, and each fault with its message.
#include "tools/render_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glview/view_commands.h"

namespace {

struct ArgsCase {
    const char* name;
    std::vector<const char*> args; // after the program's name
    const char* error;             // a substring of the fault, or "" for none
    std::string model, output;
    int width, height;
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
    {"SizeOneSide", {"m.prz", "-o", "o.png", "--size", "64"}, "bad size", "", "", 0, 0, nullptr},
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

TEST_P(RenderOptionsTest, ParsesOrSaysWhy) {
    const ArgsCase& c = GetParam();
    std::vector<const char*> argv{"prizma-render"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    RenderOptions o;
    const std::string error = parseRenderOptions(static_cast<int>(argv.size()), argv.data(), o);
    if (*c.error) {
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos); // one line
        if (c.model.empty()) return;
    } else {
        EXPECT_EQ(error, "");
    }
    EXPECT_EQ(o.model, c.model);
    EXPECT_EQ(o.output, c.output);
    EXPECT_EQ(o.width, c.width);
    EXPECT_EQ(o.height, c.height);
    EXPECT_EQ(o.view, c.view);
    EXPECT_FALSE(o.help || o.version);
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderOptionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderOptionsHelp, HelpAndVersionWinOverFaults) {
    for (const char* flag : {"--help", "-h", "--version"}) {
        const char* argv[] = {"prizma-render", "--size", "0x0", flag, "--bogus"};
        RenderOptions o;
        EXPECT_EQ(parseRenderOptions(5, argv, o), "") << flag;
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
    EXPECT_EQ(viewCommandNamed(""), nullptr);
    EXPECT_EQ(viewCommandNamed("conic "), nullptr);
}

} // namespace
