// The 2D canvas on a toolkit canvas element (run under Xvfb): it covers the element's drawing area, its
// pixels and lines land in the element's image with row 0 at the bottom, and drawing inside the element's
// repaint callback reaches the image the element shows.
#include "canvas2d/canvas2d_tk.h"

#include <gtest/gtest.h>

#include "e2e/support/tk_spin.h"
#include "toolkit/toolkit.h"

namespace {

Canvas2D* paintCanvas = nullptr;
int paints = 0;

int paint(TkElement*) {
    ++paints;
    c2dActivate(paintCanvas);
    c2dBackground(0xBFBFBF);
    c2dClear();
    c2dForeground(0x0000FF);
    c2dLine(0, 0, 39, 0); // the bottom row
    return TK_DEFAULT;
}

class ToolkitCanvas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(tkOpen(nullptr, nullptr), 0) << "no display: run under xvfb-run";
    }
    void TearDown() override {
        c2dKill(paintCanvas);
        paintCanvas = nullptr;
        tkClose();
    }
};

TEST_F(ToolkitCanvas, DrawsIntoTheElementsImage) {
    tkSetFunction("Prj::DspZbufferCanvas", paint);
    TkElement* element = tkCanvas("Prj::DspZbufferCanvas");
    tkSetAttribute(element, "RASTERSIZE", "40x30");
    TkElement* dialog = tkDialog(element);
    tkSetAttribute(dialog, "TITLE", "Canvas probe");
    tkMap(dialog);
    paintCanvas = c2dCreateOnToolkitCanvas(element);
    ASSERT_NE(paintCanvas, nullptr);
    c2dActivate(paintCanvas);
    int width = 0, height = 0;
    c2dGetSize(&width, &height);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 30);

    tkShowXY(dialog, 10, 10);
    spinUntil([] { return paints >= 1; });
    ASSERT_GE(paints, 1);
    int w = 0, h = 0;
    const std::uint32_t* image = tkCanvasPixels(element, &w, &h);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(w * h, 40 * 30);
    EXPECT_EQ(image[0], 0x0000FFu);       // bottom-left
    EXPECT_EQ(image[39], 0x0000FFu);      // bottom-right
    EXPECT_EQ(image[40 * 29], 0xBFBFBFu); // top-left: background

    c2dActivate(paintCanvas); // drawing outside the repaint is shown after a flush
    c2dPixel(5, 5, 0xFF0000);
    c2dFlush();
    EXPECT_EQ(tkCanvasPixels(element, &w, &h)[5 * 40 + 5], 0xFF0000u);
}

TEST_F(ToolkitCanvas, OnlyACanvasElementGetsOne) {
    EXPECT_EQ(c2dCreateOnToolkitCanvas(nullptr), nullptr);
    TkElement* dialog = tkDialog(tkCanvas(nullptr));
    EXPECT_EQ(c2dCreateOnToolkitCanvas(dialog), nullptr);
}

} // namespace
