// The quick look at a whole solid's box: a box it calls unseen never has two points of it projected into
// different columns and different rows (boxes at random under both rules, perspective and parallel, partly
// out of view and cut by the near plane), and where it stands against the pixels' sample points.
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "zbuffer/box_reach.h"
#include "zbuffer/face_view.h"
#include "zbuffer/facets.h"
#include "zbuffer/projection.h"

namespace {

constexpr ZbViewLighting kLight{0.7, 0.3};

// The OpenGL view's rules for a window of width x height, as glOrtho(0, width, 0, height, -10, 10) or a
// 60 degree frustum from (width / 2, -height, 2 height) looking at the window's middle shows it.
void useViewRules(ZbRaster& r, int width, int height, bool perspective) {
    r.width = width + 1;
    r.height = height + 1;
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double ortho[16] = {2.0 / width, 0, 0, 0, 0, 2.0 / height, 0, 0, 0, 0, -0.1, 0, -1, -1, 0, 1};
    // a camera at (width / 2, -height, 2 height) tilted by 45 degrees about x, looking up the y axis and down
    const double s = std::sqrt(0.5), eye[3] = {width / 2.0, -1.0 * height, 2.0 * height};
    const double rows[3][3] = {{1, 0, 0}, {0, s, s}, {0, -s, s}};
    double tilted[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            tilted[4 * j + i] = rows[i][j];
            tilted[12 + i] -= rows[i][j] * eye[j];
        }
    const double h = height;
    const double n = 0.5, f = 100.0 * h, t = n * std::tan(30.0 * 3.14159265358979 / 180);
    const double frustum[16] = {
        n / t, 0, 0, 0, 0, n / t, 0, 0, 0, 0, -(f + n) / (f - n), -1, 0, 0, -2 * f * n / (f - n), 0};
    ASSERT_TRUE(zbUseViewRules(r, perspective ? tilted : identity, perspective ? frustum : ortho, width,
                               height, kLight, true, false));
}

void useSnapshotRules(ZbRaster& r, int width, int height, bool perspective) {
    r.width = width;
    r.height = height;
    zbUseSnapshotRules(r);
    prjLoadIdentity(r);
    prjLookAt(r, width / 2.0, -height, 2.0 * height, width / 2.0, height / 2.0, 0.0, 0.0, 0.0, 1.0);
    if (perspective) prjPerspective(r, 1.0, -0.5, -100.0 * height);
    const double half = perspective ? 0.6 : height;
    prjParallel(r, -half, half, -half, half, perspective ? 0.5 : 0.0, 100.0 * height);
}

TEST(BoxReach, AnUnseenBoxHasNoTwoPointsInDifferentColumnsAndRows) {
    for (int rules = 0; rules < 4; ++rules) {
        const bool view = rules < 2, perspective = rules % 2 == 1;
        ZbRaster r;
        if (view)
            useViewRules(r, 64, 48, perspective);
        else
            useSnapshotRules(r, 64, 48, perspective);
        std::mt19937 rng(17 + rules);
        std::uniform_real_distribution<double> place(-20.0, 84.0), size(0.0, 1.5), unit(0.0, 1.0);
        int unseen = 0;
        for (int i = 0; i < 20000; ++i) {
            double lo[3], hi[3];
            for (int k = 0; k < 3; ++k) {
                lo[k] = k == 2 ? place(rng) * 0.2 - 4.0 : place(rng);
                hi[k] = lo[k] + size(rng) * (i % 3 == 0 ? 0.1 : 1.0);
            }
            if (zbBoxMayShow(r, lo, hi)) continue;
            ++unseen;
            // the box's corners and points inside it, projected as facets project them
            double x[16], y[16], z[16];
            for (int c = 0; c < 16; ++c) {
                const double t[3] = {c < 8 ? double(c & 1) : unit(rng),
                                     c < 8 ? double(c >> 1 & 1) : unit(rng),
                                     c < 8 ? double(c >> 2 & 1) : unit(rng)};
                x[c] = lo[0] + t[0] * (hi[0] - lo[0]);
                y[c] = lo[1] + t[1] * (hi[1] - lo[1]);
                z[c] = lo[2] + t[2] * (hi[2] - lo[2]);
            }
            ZbCornerSet set;
            zbProjectCorners(r, set, 0, 16, x, y, z);
            bool columns = false, rows = false;
            for (int c = 1; c < 16; ++c) {
                columns |= set.px[c] >> r.subpixelBits != set.px[0] >> r.subpixelBits;
                rows |= set.py[c] >> r.subpixelBits != set.py[0] >> r.subpixelBits;
            }
            ASSERT_FALSE(columns && rows)
                << "rules " << rules << ", box " << i << " from (" << lo[0] << ", " << lo[1] << ", " << lo[2]
                << ") to (" << hi[0] << ", " << hi[1] << ", " << hi[2] << ")";
        }
        EXPECT_GT(unseen, 1000) << "rules " << rules << ": the boxes called unseen";
    }
}

TEST(BoxReach, ABoxShowsWhereItCoversASamplePointOrCannotBeBounded) {
    // the parallel view of a 10 x 10 window: world (x, y) is the window's, pixel centres at k + 1/2
    ZbRaster r;
    useViewRules(r, 10, 10, false);
    const double inf = HUGE_VAL, nan = std::nan("");
    const struct {
        const char* name;
        double lo[3], hi[3];
        bool mayShow;
    } cases[] = {
        {"between four pixel centres", {2.6, 2.6, 0}, {3.4, 3.4, 1}, false},
        {"across a column's centre line, between two rows'", {2.4, 2.6, 0}, {2.6, 3.4, 1}, false},
        {"across a row's centre line, between two columns'", {2.6, 2.4, 0}, {3.4, 2.6, 1}, false},
        {"around a pixel centre", {2.4, 2.4, 0}, {2.6, 2.6, 0}, true},
        {"a point on a pixel centre's lines, with room for rounding", {2.5, 2.5, 0}, {2.5, 2.5, 0}, true},
        {"a large box", {1, 1, 0}, {8, 8, 1}, true},
        {"left of the window, clamped into its first column", {-9, 2, 0}, {-1, 8, 1}, false},
        {"infinite", {2.6, 2.6, 0}, {inf, 3.4, 1}, true},
        {"not a number", {2.6, nan, 0}, {3.4, 3.4, 1}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zbBoxMayShow(r, c.lo, c.hi), c.mayShow) << c.name;

    // a perspective view: a box reaching the eye's plane may show, however small it looks elsewhere
    useViewRules(r, 10, 10, true);
    const double atEye[2][3] = {{4.9, -10.1, 19.9}, {5.1, -9.9, 20.1}};
    EXPECT_TRUE(zbBoxMayShow(r, atEye[0], atEye[1]));
}

} // namespace
