// VglOsMesaContext.h - an OpenGL context without a window (Mesa's OSMesa), for programs, tests and benchmarks
// that run without a display: a compatibility profile with a 24-bit depth and an 8-bit stencil buffer, drawing
// into a colour buffer of RGBA bytes that the object owns, row 0 at the bottom (OpenGL's order).
//
// The buffer holds maxWidth x maxHeight pixels; MakeCurrent binds it at any size up to that. The constructor
// makes the context current at the full size unless asked not to (a canvas makes its context current when it
// draws). A context that could not be created, or made current when asked, makes Ok() false; MakeCurrent then
// does nothing. Only executables that choose headless GL (prizma_use_headless_gl) may use
// it.
#pragma once

#include <cstdint>
#include <vector>

class VglOsMesaContext {
public:
    VglOsMesaContext(int maxWidth, int maxHeight, bool makeCurrent = true);
    ~VglOsMesaContext();
    VglOsMesaContext(const VglOsMesaContext&) = delete;
    VglOsMesaContext& operator=(const VglOsMesaContext&) = delete;

    bool Ok() const { return ok; } // created (and made current, if asked)
    // Binds the context to the buffer at width x height (each clamped to 1 .. its maximum); false if it fails.
    bool MakeCurrent(int width, int height);
    bool IsCurrent() const;
    int Width() const { return width; } // the size it was last bound at
    int Height() const { return height; }

    // Colour of pixel (x, y) as 0x00RRGGBB, y = 0 at the bottom; glFinish is called first.
    std::uint32_t Pixel(int x, int y) const;
    // The whole picture as 0x00RRGGBB, row 0 at the bottom; glFinish is called first.
    std::vector<std::uint32_t> Pixels() const;

private:
    void* context = nullptr; // OSMesaContext
    std::vector<std::uint8_t> buffer;
    int maxWidth, maxHeight;
    int width, height;
    bool ok = false;
};
