// osmesa_context.h - an off-screen OpenGL context for tests and benchmarks (Mesa's OSMesa, no display).
//
// OsMesaContext makes a compatibility-profile context with a 24-bit depth buffer current on construction and
// releases it on destruction. Pixels are RGBA bytes, row 0 at the bottom (OpenGL order).
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

class OsMesaContext {
public:
    OsMesaContext(int width, int height);
    ~OsMesaContext();
    OsMesaContext(const OsMesaContext&) = delete;
    OsMesaContext& operator=(const OsMesaContext&) = delete;

    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Colour of pixel (x, y) as 0x00RRGGBB, y = 0 at the bottom; glFinish is called first.
    std::uint32_t pixel(int x, int y);
    // The whole picture as 0x00RRGGBB, row 0 at the bottom.
    std::vector<std::uint32_t> pixels();

private:
    void* context_ = nullptr; // OSMesaContext
    std::vector<std::uint8_t> buffer_;
    int width_;
    int height_;
    bool ok_ = false;
};

// A fixture with a 64 x 64 context current during each test.
class GlTest : public ::testing::Test {
protected:
    GlTest() : gl(64, 64) {}
    void SetUp() override { ASSERT_TRUE(gl.ok()) << "no OSMesa context"; }
    OsMesaContext gl;
};
