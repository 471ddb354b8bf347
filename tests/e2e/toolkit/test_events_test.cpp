// The toolkit's test events on a real display (run under Xvfb): with PRIZMA_TEST_EVENTS=1 a shown dialog says
// so and gives the screen rectangles of its named elements; with any other value, or none, nothing at all is
// printed. Only toolkit.h is used; standard output is captured.
#include "toolkit/toolkit.h"
#include "e2e/support/tk_spin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

int paints = 0;

int paint(TkElement*) {
    return ++paints, TK_DEFAULT;
}

// Shows a dialog with a named label over a named 2D canvas at (100, 50), waits until it is painted, and
// destroys it; returns what was printed meanwhile.
std::string showPaintAndDestroy() {
    paints = 0;
    tkSetFunction("paint", paint);
    EXPECT_EQ(tkLoadBuffer("d = dialog { TITLE = \"Probe events\" SIZE = 300x200 vbox {\n"
                           "  bar = label { TITLE = \"x\" SIZE = x20 }\n"
                           "  label { TITLE = \"unnamed\" SIZE = x20 }\n"
                           "  pic = canvas { ACTION = paint } } }"),
              nullptr);
    testing::internal::CaptureStdout();
    tkShowXY(tkGetHandle("d"), 100, 50);
    spinUntil([] { return paints > 0; }); // the dialog's first picture is finished when the next pass runs
    tkDestroy(tkGetHandle("d"));
    return testing::internal::GetCapturedStdout();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class TestEvents : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(tkOpen(nullptr, nullptr), 0) << "no display: run under xvfb-run";
    }
    void TearDown() override {
        unsetenv("PRIZMA_TEST_EVENTS");
        tkClose();
    }
};

TEST_F(TestEvents, OnlyTheValueOnePrintsAnything) {
    struct Case {
        const char* name;
        const char* value; // null: not set
    };
    const Case cases[] = {
        {"unset", nullptr}, {"empty", ""}, {"zero", "0"}, {"yes", "yes"}, {"one blank", "1 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.value)
            setenv("PRIZMA_TEST_EVENTS", c.value, 1);
        else
            unsetenv("PRIZMA_TEST_EVENTS");
        EXPECT_EQ(showPaintAndDestroy(), "");
        ASSERT_GT(paints, 0);
        tkClose();
    }
}

TEST_F(TestEvents, ShownDialogGivesItsNamedElementsThenHidden) {
    setenv("PRIZMA_TEST_EVENTS", "1", 1);
    // label 300x20 at the dialog's top-left, the unnamed label below it, the canvas below both
    const std::vector<std::string> expected = {
        "tk: shown Probe events",
        "tk: item 100 50 300 20 bar",
        "tk: item 100 90 300 160 pic",
        "tk: hidden Probe events",
    };
    EXPECT_EQ(linesOf(showPaintAndDestroy()), expected); // no "idle" while an idle action runs
}

} // namespace
