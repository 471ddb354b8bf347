// raster_fixture.h - a tiny raster with a canvas whose pixel calls are recorded, for the rasteriser's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "canvas2d/canvas2d.h"
#include "zbuffer/projection.h"
#include "zbuffer/rasterizer.h"

// One recorded canvas call.
struct CanvasCall {
    int op; // C2D_TRACE_PIXEL or C2D_TRACE_LINE
    int x1, y1, x2, y2;
    std::uint32_t color;
    bool operator==(const CanvasCall& o) const {
        return op == o.op && x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && color == o.color;
    }
};

inline std::ostream& operator<<(std::ostream& os, const CanvasCall& c) {
    return os << (c.op == C2D_TRACE_PIXEL ? "pixel(" : "line(") << c.x1 << "," << c.y1 << " " << c.x2 << ","
              << c.y2 << " #" << std::hex << c.color << std::dec << ")";
}

constexpr std::uint32_t kBackground = 0x000000;

class TinyRaster : public ::testing::Test {
protected:
    // A width x height raster and canvas; the canvas starts black.
    void open(int width, int height) {
        prjWidth = width;
        prjHeight = height;
        ASSERT_EQ(zbInit(), 1);
        image.assign(static_cast<std::size_t>(width) * height, kBackground);
        canvas = c2dCreate(image.data(), width, height);
        ASSERT_NE(canvas, nullptr);
        c2dActivate(canvas);
        c2dSetTrace(&TinyRaster::record, this);
    }
    void TearDown() override { c2dKill(canvas); }

    // A polygon given in raster units of a raster whose last column and row are `last`: each coordinate k
    // becomes NDC -1 + 2k / last, which maps back to exactly k. z is in NDC.
    void polygon(long color, std::vector<std::vector<double>> rasterVertices, int last) {
        zbBeginPolygon(color);
        for (const auto& v : rasterVertices)
            zbAddVertex(-1 + 2 * v[0] / last, -1 + 2 * v[1] / last, v[2]);
        zbEndPolygon();
    }

    // The picture as text, top row first: '.' for the background, else the letter the colour maps to.
    std::string picture(const std::vector<std::pair<std::uint32_t, char>>& letters) const {
        std::string out;
        for (int y = prjHeight - 1; y >= 0; --y) {
            for (int x = 0; x < prjWidth; ++x) {
                const std::uint32_t c = image[static_cast<std::size_t>(y) * prjWidth + x];
                char ch = c == kBackground ? '.' : '?';
                for (const auto& l : letters)
                    if (l.first == c) ch = l.second;
                out += ch;
            }
            out += '\n';
        }
        return out;
    }

    std::uint32_t depth(int x, int y) const { return zbDepthBuffer[y * prjWidth + x]; }

    static void record(void* self, int op, int x1, int y1, int x2, int y2, std::uint32_t color) {
        static_cast<TinyRaster*>(self)->calls.push_back({op, x1, y1, x2, y2, color});
    }

    std::vector<std::uint32_t> image;
    Canvas2D* canvas = nullptr;
    std::vector<CanvasCall> calls;
};

// Joins rows into the expected picture text.
inline std::string rows(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines)
        out += std::string(l) + "\n";
    return out;
}
