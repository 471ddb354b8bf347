// osmesa_context.cpp - off-screen OpenGL context for tests (see osmesa_context.h).
#include "gl/support/osmesa_context.h"

#include <GL/osmesa.h>

// Four bytes are held per pixel, one each for R, G, B and A. The cast makes the product a size_t
// before it can overflow int.
OsMesaContext::OsMesaContext(int width, int height)
    : buffer_(static_cast<size_t>(width) * height * 4), width_(width), height_(height) {
    const int attribs[] = {OSMESA_FORMAT, OSMESA_RGBA, OSMESA_DEPTH_BITS, 24, OSMESA_STENCIL_BITS, 8,
                           OSMESA_PROFILE, OSMESA_COMPAT_PROFILE, 0};
    OSMesaContext ctx = OSMesaCreateContextAttribs(attribs, nullptr);
    // Without a context, the constructor returns before context_ and ok_ are assigned.
    if (!ctx) return;
    context_ = ctx;
    // Mesa draws straight into buffer_, so its storage must not move while the context is in use.
    ok_ = OSMesaMakeCurrent(ctx, buffer_.data(), GL_UNSIGNED_BYTE, width, height);
}

OsMesaContext::~OsMesaContext() {
    if (context_) OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
}

std::uint32_t OsMesaContext::pixel(int x, int y) {
    // Pending drawing has to finish before the buffer is read.
    glFinish();
    // At width 64, pixel (10, 2) starts at byte (2 * 64 + 10) * 4 = 552.
    const std::uint8_t* p = &buffer_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

std::vector<std::uint32_t> OsMesaContext::pixels() {
    glFinish();
    std::vector<std::uint32_t> out(static_cast<size_t>(width_) * height_);
    for (size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* p = &buffer_[i * 4];
        out[i] = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    return out;
}
