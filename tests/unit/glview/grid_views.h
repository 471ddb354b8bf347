// grid_views.h - a grid of circles and quadrilaterals like the generated large models, seen through the
// OpenGL view's rules from a camera that looks at its middle, and the frames drawn of it, for the tests of
// the large-model view's frames.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "canvas2d/canvas2d.h"
#include "glview/view_facets.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "picture/model_cells.h"
#include "picture/model_drawing.h"
#include "zbuffer/batch.h"
#include "zbuffer/depth_buffer.h"
#include "zbuffer/face_view.h"
#include "zbuffer/raster.h"
#include "zbuffer/rasterizer.h"
#include "unit/zbuffer/test_scenes.h"

namespace grid_views {

constexpr int kCount = 40000; // about 156 cells
constexpr int kSide = 201;    // primitives along each side of buildTown's grid of kCount, 10 units apart

// The generator's grid of kCount primitives (buildTown), every colour shifted by `shift`.
inline void buildGrid(long shift = 0) {
    buildTown(kCount);
    for (Prm& p : modelPrms())
        p.color = (p.color + shift) & 0xFFFFFF;
}

struct View {
    const char* name;
    double tilt, turn; // degrees from straight down, and about the vertical
    double distance;   // from the grid's middle
};

// Column-major matrices as OpenGL keeps them: looking at the grid's middle from `distance` away, turned
// about the vertical, then tilted from straight down.
inline void camera(const View& v, double modelview[16], double projection[16], double aspect) {
    const double middle = kSide * 5.0, t = v.tilt * M_PI / 180.0, c = std::cos(t), s = std::sin(t);
    const double u = v.turn * M_PI / 180.0, cu = std::cos(u), su = std::sin(u);
    // p -> Rx(-tilt) Rz(turn) (p - middle) + (0, 0, -distance)
    const double rz[3][3] = {{cu, -su, 0}, {su, cu, 0}, {0, 0, 1}};
    const double rx[3][3] = {{1, 0, 0}, {0, c, s}, {0, -s, c}};
    double m[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = rx[i][0] * rz[0][j] + rx[i][1] * rz[1][j] + rx[i][2] * rz[2][j];
    for (int i = 0; i < 16; ++i)
        modelview[i] = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            modelview[4 * j + i] = m[i][j];
        modelview[12 + i] = -(m[i][0] * middle + m[i][1] * middle) - (i == 2 ? v.distance : 0.0);
    }
    modelview[15] = 1;
    const double f = 1.0 / std::tan(5.0 * M_PI / 180.0), n = v.distance / 10.0, fa = v.distance * 2.0;
    const double pr[16] = {
        f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (fa + n) / (n - fa), -1, 0, 0, 2 * fa * n / (n - fa), 0};
    for (int k = 0; k < 16; ++k)
        projection[k] = pr[k];
}

struct Frame {
    static constexpr int kWidth = 320, kHeight = 240;
    ZbRaster raster;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>((kWidth + 1) * (kHeight + 1));
    Frame() {
        raster.width = kWidth + 1;
        raster.height = kHeight + 1;
        EXPECT_TRUE(zbInit(raster));
    }
    ~Frame() { zbReleaseDepthBuffer(raster); }
    void useView(const View& v, bool coarse) {
        double mv[16], pr[16];
        camera(v, mv, pr, double(kWidth) / kHeight);
        const ZbViewLighting lighting{0.4, 0.6};
        ASSERT_TRUE(zbUseViewRules(raster, mv, pr, kWidth, kHeight, lighting, true, coarse));
    }
    // The model but leftOut drawn under the view's rules, coarse or not.
    void draw(const View& v, bool coarse, const Prm* leftOut = nullptr) {
        useView(v, coarse);
        Canvas2D* canvas = c2dCreate(pixels.data(), kWidth + 1, kHeight + 1);
        raster.canvas = canvas;
        Canvas2D* previous = c2dActivate(canvas);
        c2dBackground(PICTURE_BACKGROUND);
        c2dActivate(previous);
        zbClearPicture(raster, false);
        if (coarse) awaitRayBins();
        EXPECT_TRUE(drawModelZbuffer(raster, drawPrmViewFacets, leftOut, true, 2));
        raster.canvas = nullptr;
        c2dKill(canvas);
    }
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y + 1) * (kWidth + 1) + x + 1];
    }
    // The largest difference of a channel's mean over any 16 x 16 tile, against another frame.
    double worstTile(const Frame& o) const {
        double worst = 0;
        for (int ty = 0; ty + 16 <= kHeight; ty += 16)
            for (int tx = 0; tx + 16 <= kWidth; tx += 16)
                for (int shift = 0; shift <= 16; shift += 8) {
                    double a = 0, b = 0;
                    for (int y = ty; y < ty + 16; ++y)
                        for (int x = tx; x < tx + 16; ++x) {
                            a += at(x, y) >> shift & 0xFF;
                            b += o.at(x, y) >> shift & 0xFF;
                        }
                    worst = std::fmax(worst, std::fabs(a - b) / 256);
                }
        return worst;
    }
    // The share of the pixels of the model (either frame's not background) whose channels are all within
    // 8 levels of the other frame's.
    double closePixels(const Frame& o) const {
        long model = 0, close = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const std::uint32_t a = at(x, y), b = o.at(x, y);
                if (a == PICTURE_BACKGROUND && b == PICTURE_BACKGROUND) continue;
                ++model;
                bool near = true;
                for (int shift = 0; shift <= 16; shift += 8)
                    near &= std::abs(static_cast<int>(a >> shift & 0xFF) -
                                     static_cast<int>(b >> shift & 0xFF)) <= 8;
                close += near;
            }
        return model ? static_cast<double>(close) / model : 0.0;
    }
};

// From above, at a slant, turned, low over the grid and from below, where the primitives are about a pixel
// and the cells some sixteen; from far, where the primitives are a fraction of a pixel; from near, where
// the cells are drawn from their primitives.
inline const View kViews[] = {
    {"top", 0, 0, 14000},      {"oblique", 30, 0, 14000}, {"turned", 45, 30, 12000}, {"low", 70, 10, 16000},
    {"below", 150, 20, 14000}, {"far", 30, 0, 40000},     {"near", 40, 20, 4000},
};
constexpr int kNear = 6;

} // namespace grid_views
