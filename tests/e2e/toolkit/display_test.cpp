// The toolkit on a real display (run under Xvfb): callbacks called by name only with the right signature,
// attributes read from widgets, the idle action, and bitmap glyph lists. Only toolkit.h and OpenGL are used.
#include "toolkit/toolkit.h"
#include "e2e/support/tk_spin.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Plain globals, since the toolkit calls back free functions that get nothing but the element.
// SetUp zeroes all three before each test.
int paints = 0, otherPaints = 0, wrongCalls = 0;

int paint(TkElement*) {
    return ++paints, TK_DEFAULT;
}
int otherPaint(TkElement*) {
    return ++otherPaints, TK_DEFAULT;
}
// The two extra int parameters give this function a different signature from the one-argument
// canvas action, and the counter shows whether the toolkit called it anyway.
int wrongPaint(TkElement*, int, int) {
    return ++wrongCalls, TK_DEFAULT;
}
// The toolkit is opened once for the whole suite but closed after each test, so the tests after
// the first rely on it still working after tkClose. Each test builds its own elements and
// registers the functions it needs.
class Display : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(tkOpen(nullptr, nullptr), 0) << "no display: run under xvfb-run";
    }
    void SetUp() override { paints = otherPaints = wrongCalls = 0; }
    void TearDown() override { tkClose(); }
};

TEST_F(Display, CanvasActionIsCalledByNameOnlyWithItsSignature) {
    tkSetFunction("paint", wrongPaint); // the name holds a function of another signature: never called
    TkElement* canvas = tkCanvas("paint");
    tkSetAttribute(canvas, "RASTERSIZE", "40x30");
    TkElement* dialog = tkDialog(canvas);
    tkSetAttribute(dialog, "TITLE", "Probe dispatch");
    tkShowXY(dialog, 10, 10);
    // There is no condition to wait for when checking that nothing happens, so the loop gets a
    // fixed 20 passes in which a wrong call could show up.
    spinRuns(20);
    EXPECT_EQ(wrongCalls, 0);
    EXPECT_EQ(paints, 0);

    // The canvas still holds only the name "paint", so replacing the function behind that name is
    // enough. The explicit update asks for a picture, as the first exposure may already have gone
    // by.
    tkSetFunction("paint", paint); // registered again with the right signature
    tkCanvasUpdate(canvas);
    spinUntil([] { return paints >= 1; });
    EXPECT_GE(paints, 1);

    tkSetFunction("other", otherPaint); // an action attribute changed after mapping takes effect
    tkSetAttribute(canvas, "ACTION", "other");
    tkCanvasUpdate(canvas);
    spinUntil([] { return otherPaints >= 1; });
    EXPECT_GE(otherPaints, 1);
}

// The condition is never true, so the loop runs until the 500 ms limit. This gives surplus
// repaints time to arrive and be counted.
void spinAWhile() {
    tkspin::loop([] { return false; }, 0, std::chrono::milliseconds(500));
}

// Not reset by the fixture: the exposure test zeroes glPaints itself, and coverAndUncover() stores
// the count to compare with in paintsBefore.
int glPaints = 0, paintsBefore = 0;
// Serves both as the canvas's ACTION and as a direct call from the test, and both count in
// glPaints.
int paintGl(TkElement* canvas) {
    ++glPaints;
    tkGLMakeCurrent(canvas);
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    tkGLSwapBuffers(canvas);
    return TK_DEFAULT;
}

// Global because spinUntil() takes a plain function pointer, so its lambda cannot capture a local.
TkElement* cover = nullptr;

// A small window over the canvas, shown and then destroyed: the canvas under it is exposed.
void coverAndUncover() {
    // This canvas has no action, so painting the cover never adds to glPaints.
    cover = tkDialog(tkCanvas(nullptr));
    tkSetAttribute(cover, "SIZE", "80x60");
    // At (150, 100) with 80x60 the cover lies wholly inside the 300x200 dialog shown at (100, 50),
    // so removing it exposes part of the canvas.
    tkShowXY(cover, 150, 100);
    spinUntil([] { return tkGetAttribute(cover, "WID") != nullptr; });
    spinAWhile(); // mapped over the canvas
    tkDestroy(cover);
    // Taken before the loop runs again, so the repaint caused by the destroyed window is not yet
    // in the count.
    paintsBefore = glPaints;
}

TEST_F(Display, ASwapRepairsTheExposuresBeforeItButNotThoseAfter) {
    glPaints = 0;
    tkSetFunction("paintGl", paintGl);
    ASSERT_EQ(tkLoadBuffer("exposed = dialog { TITLE = \"Probe exposure\" SIZE = 300x200 vbox {\n"
                           "  glx = glcanvas { BUFFER = DOUBLE ACTION = paintGl } } }"),
              nullptr);
    TkElement* canvas = tkGetHandle("glx");
    tkShowXY(tkGetHandle("exposed"), 100, 50);
    spinUntil([] { return glPaints >= 1; });
    spinAWhile();

    coverAndUncover();
    paintGl(canvas); // a whole picture swapped before the loop reads the exposure
    spinAWhile();
    // The one extra paint is the direct call above; a repaint for the already repaired exposure
    // would make it two.
    EXPECT_EQ(glPaints, paintsBefore + 1) << "the swap after the window went repaired what it had covered";

    coverAndUncover();
    spinUntil([] { return glPaints > paintsBefore; });
    // Keeps the loop going after the first repaint, so that a second one would be caught by the
    // exact count.
    spinAWhile();
    EXPECT_EQ(glPaints, paintsBefore + 1) << "with no swap since, the exposure repaints the canvas once";
}

TEST_F(Display, IdleActionReturningCloseLeavesTheLoop) {
    TkElement* dialog = tkDialog(tkCanvas(nullptr));
    tkShowXY(dialog, TK_CENTER, TK_CENTER);
    // spinRuns() closes the loop when its counter reaches the limit, so a result above 5 would
    // mean that the idle action ran on after TK_CLOSE.
    EXPECT_EQ(spinRuns(5), 5); // the loop ended at the run that returned TK_CLOSE
}

int switchOffRuns = 0;
int switchOffAndClose() {
    ++switchOffRuns;
    tkSetFunction("IDLE_ACTION", nullptr);
    return TK_CLOSE;
}

TEST_F(Display, IdleActionSwitchingItselfOffAndClosingLeavesTheLoop) {
    TkElement* dialog = tkDialog(tkCanvas(nullptr));
    tkShowXY(dialog, TK_CENTER, TK_CENTER);
    tkSetFunction("IDLE_ACTION", switchOffAndClose);
    tkMainLoop(); // returns: no event is needed to end the wait (the test would time out otherwise)
    EXPECT_EQ(switchOffRuns, 1);
}

TEST_F(Display, DrawSizeExistsOnlyOnceMappedAndWindowOnlyOnceShown) {
    ASSERT_EQ(tkLoadBuffer("probe = dialog { TITLE = \"Probe sizes\" SIZE = 300x200 vbox {\n"
                           "  bar = label { TITLE = \"x\" SIZE = x20 }\n"
                           "  gl = glcanvas { BUFFER = DOUBLE } } }"),
              nullptr);
    TkElement* gl = tkGetHandle("gl");
    ASSERT_NE(gl, nullptr);
    EXPECT_EQ(tkGetAttribute(gl, "DRAWSIZE"), nullptr);
    EXPECT_EQ(tkGetAttribute(gl, "WID"), nullptr);
    EXPECT_STREQ(tkGetAttribute(gl, "BUFFER"), "DOUBLE");
    tkMap(tkGetHandle("probe"));
    ASSERT_NE(tkGetAttribute(gl, "DRAWSIZE"), nullptr);
    EXPECT_STREQ(tkGetAttribute(gl, "DRAWSIZE"), "300x180"); // below the 20-pixel label
    EXPECT_EQ(tkGetAttribute(gl, "WID"), nullptr);
    tkShowXY(tkGetHandle("probe"), 100, 50);
    // The window can exist before it has been placed, so the wait also needs the final position:
    // the dialog's y of 50 plus the 20-pixel label gives 70.
    spinUntil([] {
        return tkGetAttribute(tkGetHandle("gl"), "WID") != nullptr && tkGetInt(tkGetHandle("gl"), "Y") == 70;
    });
    EXPECT_NE(tkGetAttribute(gl, "WID"), nullptr);
    EXPECT_EQ(tkGetInt(gl, "X"), 100);
    EXPECT_EQ(tkGetInt(gl, "Y"), 70);
}

TEST_F(Display, AttributesAreCopiesAndNullRemovesThem) {
    TkElement* canvas = tkCanvas(nullptr);
    char buffer[16] = "first";
    tkSetAttribute(canvas, "NOTE", buffer);
    std::strcpy(buffer, "changed");
    EXPECT_STREQ(tkGetAttribute(canvas, "NOTE"), "first");
    tkSetAttribute(canvas, "NUMBER", "-12abc");
    EXPECT_EQ(tkGetInt(canvas, "NUMBER"), -12);
    tkSetAttribute(canvas, "FLAG", "YES");
    EXPECT_EQ(tkGetInt(canvas, "FLAG"), 1);
    tkSetAttribute(canvas, "NOTE", nullptr);
    EXPECT_EQ(tkGetAttribute(canvas, "NOTE"), nullptr);
    EXPECT_EQ(tkGetInt(canvas, "ABSENT"), 0);
    int data = 0;
    tkSetUserData(canvas, "_back_", &data);
    EXPECT_EQ(tkGetUserData(canvas, "_back_"), &data);
    // This canvas was never put into a dialog, so the test destroys it itself.
    tkDestroy(canvas);
}

TEST_F(Display, LoadingReportsErrorsAndNamesTakenByAnEarlierLoad) {
    const char* error = tkLoadBuffer("a = label { }\nb = hbox { c = text { } }");
    EXPECT_EQ(error, nullptr);
    error = tkLoadBuffer("x = vbox {\n  c = label { } }");
    ASSERT_NE(error, nullptr);
    EXPECT_STREQ(error, "(buffer):2:7: name 'c' is already in use");
    EXPECT_EQ(tkGetHandle("x"), nullptr); // nothing of a refused file is kept
    error = tkLoad("/nonexistent/prizma.led");
    ASSERT_NE(error, nullptr);
    EXPECT_NE(std::strstr(error, "/nonexistent/prizma.led"), nullptr);
}

TEST_F(Display, TextAndValuatorValuesAreReadFromTheirWidgets) {
    ASSERT_EQ(tkLoadBuffer("d = dialog { hbox { v = valuator { MIN = 0 MAX = 1 VALUE = 0.25 }"
                           " t = text { VALUE = \"0.00\" } } }"),
              nullptr);
    tkMap(tkGetHandle("d"));
    // Compared as a number, so the test does not depend on how many decimals the widget writes.
    EXPECT_DOUBLE_EQ(std::stod(tkGetAttribute(tkGetHandle("v"), "VALUE")), 0.25);
    tkSetAttribute(tkGetHandle("t"), "VALUE", "0.75");
    EXPECT_STREQ(tkGetAttribute(tkGetHandle("t"), "VALUE"), "0.75");
}

TEST_F(Display, GlyphListsDrawCharactersAndSpacesAdvance) {
    ASSERT_EQ(tkLoadBuffer("g = dialog { TITLE = \"Probe font\" SIZE = 200x100 vbox { c = glcanvas { } } }"),
              nullptr);
    TkElement* canvas = tkGetHandle("c");
    EXPECT_EQ(tkGLUseFont(canvas, 0, 255, 1000), 0); // no native window yet
    tkShowXY(tkGetHandle("g"), 0, 0);
    spinUntil([] { return tkGetAttribute(tkGetHandle("c"), "WID") != nullptr; });
    tkGLMakeCurrent(canvas);
    EXPECT_TRUE(tkGLIsCurrent(canvas));
    GLuint base = glGenLists(256);
    ASSERT_NE(base, 0u);
    ASSERT_EQ(tkGLUseFont(canvas, 0, 255, base), 1);
    EXPECT_TRUE(glIsList(base + 'A'));
    EXPECT_TRUE(glIsList(base + ' '));

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit equals one pixel on the 200x100 canvas, so raster positions can be read as pixels.
    glOrtho(0, 200, 0, 100, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRasterPos2i(10, 10);
    GLfloat before[4], afterSpace[4], afterA[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, before);
    glCallList(base + ' ');
    glGetFloatv(GL_CURRENT_RASTER_POSITION, afterSpace);
    glCallList(base + 'A');
    glGetFloatv(GL_CURRENT_RASTER_POSITION, afterA);
    EXPECT_GT(afterSpace[0], before[0]);                                   // a space moves on
    EXPECT_FLOAT_EQ(afterA[0] - afterSpace[0], afterSpace[0] - before[0]); // fixed width

    // 'A' leaves lit pixels where it was drawn
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The colour must be set before glRasterPos, which stores the current colour for the bitmaps
    // that follow; a later glColor would not change the glyph.
    glColor3f(0, 1, 0);
    glRasterPos2i(10, 10);
    glCallList(base + 'A');
    glFinish();
    unsigned char pixels[20 * 20 * 3];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The block covers x 8 to 27 and y 6 to 25, around the glyph's origin at (10, 10). With
    // alignment 1 the rows are packed, so byte 3 * i + 1 is the green of pixel i.
    glReadPixels(8, 6, 20, 20, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    int lit = 0;
    for (int i = 0; i < 20 * 20; ++i)
        lit += pixels[3 * i + 1] > 128;
    EXPECT_GT(lit, 5);
}

} // namespace
