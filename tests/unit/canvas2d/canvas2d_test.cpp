// The 2D canvas: active-canvas rules, pixels and lines in pixel coordinates with clipping, and the
// world-coordinate figures (window, polygon, arc, sector, mark) on tiny images drawn as text.
#include "canvas2d/canvas2d.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Ink has every colour bit set and paper has none, and open() first fills the image with 0x123456,
// which is neither, so picture() shows a pixel that was not cleared as '?'.
constexpr std::uint32_t kPaper = 0x000000, kInk = 0xFFFFFF;

// The fixture owns the pixels and the canvas draws straight into them, so tests call open() first
// and then read the image directly. A test that never calls open() still reaches TearDown with a
// null canvas, so c2dKill has to accept null.
class Canvas : public ::testing::Test {
protected:
    void open(int width, int height) {
        w = width;
        h = height;
        // The image gets its full size before its address goes to the canvas; resizing it
        // afterwards could move the pixels away from under the canvas.
        image.assign(static_cast<std::size_t>(w) * h, 0x123456);
        canvas = c2dCreate(image.data(), w, h);
        ASSERT_NE(canvas, nullptr);
        c2dActivate(canvas);
        // c2dClear paints with the background colour of the moment, so the background is set
        // first. The foreground is what lines and figures draw with, while c2dPixel takes its own
        // colour.
        c2dBackground(kPaper);
        c2dClear();
        c2dForeground(kInk);
    }
    void TearDown() override { c2dKill(canvas); }

    // Top row first; '#' ink, '.' paper, '?' anything else.
    std::string picture() const {
        std::string out;
        // Row 0 is the bottom of the image, so going down from h - 1 makes the text read the right
        // way up.
        for (int y = h - 1; y >= 0; --y) {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t c = image[static_cast<std::size_t>(y) * w + x];
                out += c == kInk ? '#' : c == kPaper ? '.' : '?';
            }
            out += '\n';
        }
        return out;
    }
    std::uint32_t at(int x, int y) const { return image[static_cast<std::size_t>(y) * w + x]; }

    int w = 0, h = 0;
    std::vector<std::uint32_t> image;
    Canvas2D* canvas = nullptr;
};

// Ends each row with a line break, the last one too, because picture() does the same and the two
// strings are compared whole.
std::string rows(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines)
        out += std::string(l) + "\n";
    return out;
}

TEST_F(Canvas, CreateRejectsMissingImageOrSize) {
    std::uint32_t px[4];
    EXPECT_EQ(c2dCreate(nullptr, 2, 2), nullptr);
    EXPECT_EQ(c2dCreate(px, 0, 2), nullptr);
    EXPECT_EQ(c2dCreate(px, 2, -1), nullptr);
}

TEST_F(Canvas, ClearPaintsTheBackgroundAndSizeIsReported) {
    open(7, 5);
    c2dBackground(0xBFBFBF);
    c2dClear();
    for (std::uint32_t c : image)
        ASSERT_EQ(c, 0xBFBFBFu);
    int cw = 0, ch = 0;
    c2dGetSize(&cw, &ch);
    EXPECT_EQ(cw, 7);
    EXPECT_EQ(ch, 5);
}

TEST_F(Canvas, PixelOriginIsBottomLeft) {
    open(4, 3);
    c2dPixel(0, 0, 0xFF0000);
    c2dPixel(3, 2, 0x00FF00);
    EXPECT_EQ(image[0], 0xFF0000u);         // first element: bottom-left
    EXPECT_EQ(image[2 * 4 + 3], 0x00FF00u); // last element: top-right
}

TEST_F(Canvas, PixelsOutsideTheImageAreIgnored) {
    open(4, 3);
    // In pairs with ys: just left, right, below and above the 4 x 3 image, then the extreme ints,
    // for which an offset computed before the range check could overflow.
    const int xs[] = {-1, 4, 0, 0, INT_MIN, INT_MAX};
    const int ys[] = {0, 0, -1, 3, 0, 0};
    for (int i = 0; i < 6; ++i)
        c2dPixel(xs[i], ys[i], kInk);
    EXPECT_EQ(picture(), rows({"....", "....", "...."}));
}

TEST_F(Canvas, HorizontalLineIncludesBothEndsAndIsClipped) {
    open(8, 3);
    c2dLine(2, 1, 5, 1);
    c2dLine(-100, 0, 1, 0);
    c2dLine(6, 2, INT_MAX, 2);
    c2dLine(0, 3, 7, 3); // row above the image
    EXPECT_EQ(picture(), rows({"......##", "..####..", "##......"}));
}

TEST_F(Canvas, GeneralLinesStepAlongTheirMajorAxis) {
    open(7, 5);
    c2dLine(0, 0, 6, 3); // slope 1/2: y = round(x / 2) -> 0 1 1 2 2 3 3 (round half up)
    // A line whose two ends coincide still draws its one pixel.
    c2dLine(6, 4, 6, 4);
    EXPECT_EQ(picture(), rows({"......#", ".....##", "...##..", ".##....", "#......"}));
}

TEST_F(Canvas, LinesWithFarEndsAreClipped) {
    open(5, 5);
    c2dLine(-1000000, -1000000, 1000000, 1000000);
    // This line's width is 2^32 - 1, too large for a 32-bit int, so clipping needs wider
    // arithmetic. The pixels checked below all lie on the diagonal of the first line.
    c2dLine(INT_MIN, 0, INT_MAX, 1); // nearly horizontal, crosses the image on rows 0 and 1
    EXPECT_EQ(at(0, 0), kInk);
    EXPECT_EQ(at(4, 4), kInk);
    EXPECT_EQ(at(2, 2), kInk);
}

TEST_F(Canvas, NothingIsDrawnWithoutAnActiveCanvas) {
    open(3, 3);
    c2dActivate(nullptr);
    c2dPixel(1, 1, kInk);
    c2dLine(0, 0, 2, 0);
    c2dClear();
    c2dArc(1, 1, 2, 2, 0, 360);
    // The -1 shows that c2dGetSize writes 0 when no canvas is active, rather than leaving the
    // arguments alone.
    int cw = -1, ch = -1;
    c2dGetSize(&cw, &ch);
    EXPECT_EQ(cw, 0);
    EXPECT_EQ(picture(), rows({"...", "...", "..."}));
}

TEST_F(Canvas, KillingTheActiveCanvasLeavesNoneActive) {
    open(3, 3);
    Canvas2D* other = c2dCreate(image.data(), 3, 3);
    // c2dActivate returns the canvas that was active before. Killing the new one does not bring
    // that one back: the active canvas becomes null.
    EXPECT_EQ(c2dActivate(other), canvas);
    c2dKill(other);
    EXPECT_EQ(c2dActiveCanvas, nullptr);
    c2dPixel(1, 1, kInk); // goes nowhere
    EXPECT_EQ(at(1, 1), kPaper);
}

TEST_F(Canvas, FilledPolygonSamplesPixelCentres) {
    // square with corners at pixel coordinates 1 and 4: centres 1, 2, 3 are inside (right and top excluded)
    open(6, 6);
    // No c2dWindow has been called, so world coordinates equal pixel coordinates here. The left
    // and bottom edges count as inside, which gives 3 x 3 pixels and lets polygons that share an
    // edge meet without overlapping.
    c2dBegin(C2D_FILL);
    c2dVertex(1, 1);
    c2dVertex(4, 1);
    c2dVertex(4, 4);
    c2dVertex(1, 4);
    c2dEnd();
    EXPECT_EQ(picture(), rows({"......", "......", ".###..", ".###..", ".###..", "......"}));
}

TEST_F(Canvas, WorldWindowMapsOntoTheWholeImage) {
    // world [0, 10] x [0, 10] on 11 x 11 pixels: one world unit per pixel; then [0, 5] on the same image
    open(11, 11);
    // The window's edges fall on the centres of the outermost pixels: 20 units span 10 pixel
    // steps, so x = 10 gives 10 * 10 / 20 = 5 and y = 20 gives 10, the last row.
    c2dWindow(0, 20, 0, 20);
    int px, py;
    c2dWorldToPixel(10, 20, &px, &py);
    EXPECT_EQ(px, 5);
    EXPECT_EQ(py, 10);
    c2dBegin(C2D_CLOSED_LINES);
    c2dVertex(0, 0);
    c2dVertex(20, 0);
    c2dVertex(20, 20);
    c2dVertex(0, 20);
    c2dEnd();
    const std::string border = picture();
    // Each row of the text is 11 pixels and a line break, so characters 0 to 11 are the top row
    // and 12 to 23 the one below it.
    EXPECT_EQ(border.substr(0, 12), "###########\n");
    EXPECT_EQ(border.substr(12, 12), "#.........#\n");
}

TEST_F(Canvas, ClosedPolylineJoinsTheLastVertexToTheFirst) {
    open(5, 5);
    c2dBegin(C2D_CLOSED_LINES);
    c2dVertex(0, 0);
    c2dVertex(4, 0);
    c2dVertex(0, 4);
    // The left side comes from the closing edge (0, 4)-(0, 0), which has no vertex call of its
    // own; without it column 0 would hold only its two end pixels.
    c2dEnd();
    EXPECT_EQ(picture(), rows({"#....", "##...", "#.#..", "#..#.", "#####"}));
}

TEST_F(Canvas, FullSectorFillsTheDiscAndArcDrawsItsRim) {
    open(21, 21);
    // The third and fourth arguments are the full width and height, not radii.
    c2dSector(10, 10, 16, 16, 0, 360); // radius 8 about the centre pixel
    EXPECT_EQ(at(10, 10), kInk);
    EXPECT_EQ(at(10, 17), kInk);
    EXPECT_EQ(at(3, 10), kInk);
    EXPECT_EQ(at(10, 19), kPaper);
    // It is 6 pixels off in both directions, sqrt(72) = 8.49 from the centre and so beyond the
    // radius of 8.
    EXPECT_EQ(at(16, 16), kPaper); // corner of the bounding square, outside the disc
    c2dBackground(kPaper);
    // The disc has to go first, or its pixels would be counted as part of the rim.
    c2dClear();
    c2dArc(10, 10, 16, 16, 0, 360);
    EXPECT_EQ(at(18, 10), kInk); // control points on the rim
    EXPECT_EQ(at(10, 18), kInk);
    EXPECT_EQ(at(2, 10), kInk);
    EXPECT_EQ(at(10, 2), kInk);
    EXPECT_EQ(at(10, 10), kPaper); // the arc is only the rim
    int rim = 0;
    for (std::uint32_t c : image)
        rim += c == kInk;
    EXPECT_GT(rim, 40); // about 2 pi 8 pixels
    EXPECT_LT(rim, 70);
}

TEST_F(Canvas, HalfSectorStopsAtItsDiameter) {
    open(21, 21);
    // Angles are in degrees, counter-clockwise from the +x axis with y upwards, so 0 to 180 is the
    // upper half: 5 pixels above the centre is filled and 5 below is not.
    c2dSector(10, 10, 16, 16, 0, 180);
    EXPECT_EQ(at(10, 15), kInk);
    EXPECT_EQ(at(10, 5), kPaper);
}

TEST_F(Canvas, MarkIsASmallSquareAroundThePoint) {
    open(9, 9);
    // The outline reaches 3 pixels from the point on each side: columns and rows 1 to 7 about (4,
    // 4).
    c2dMark(4, 4);
    EXPECT_EQ(picture(), rows({".........", ".#######.", ".#.....#.", ".#.....#.", ".#.....#.", ".#.....#.",
                               ".#.....#.", ".#######.", "........."}));
}

TEST_F(Canvas, NonFiniteWorldCoordinatesDrawSafely) {
    open(5, 5);
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    // What gets drawn is left open. Converting NaN, infinity or a huge double to int is undefined
    // in C++, so such values must be caught before they become pixel coordinates; 1e300 is finite,
    // but its square overflows.
    c2dBegin(C2D_FILL);
    c2dVertex(nan, 1);
    c2dVertex(inf, -inf);
    c2dVertex(2, 3);
    c2dEnd();
    c2dSector(nan, 2, inf, 4, nan, 360);
    c2dArc(2, 2, 1e300, 1e300, 0, 360);
    c2dMark(inf, nan);
    for (std::uint32_t c : image)
        EXPECT_TRUE(c == kPaper || c == kInk);
}

} // namespace
