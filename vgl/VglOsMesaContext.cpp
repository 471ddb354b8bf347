// VglOsMesaContext.cpp - an OpenGL context without a window (see VglOsMesaContext.h).
#include "vgl/VglOsMesaContext.h"

#include <GL/osmesa.h>

#include <algorithm>

namespace {

// Renders through OSMesa into a byte array held by the object and reads colours back from that
// array. The constructor sizes it once for the maximum, so a later MakeCurrent only changes how
// much of it is used. Pixel and Pixels index it by the size last stored there.
std::uint32_t rgbOf(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

} // namespace

VglOsMesaContext::VglOsMesaContext(int maxWidth, int maxHeight, bool makeCurrent)
    : maxWidth(std::max(maxWidth, 1)), maxHeight(std::max(maxHeight, 1)), width(this->maxWidth),
      height(this->maxHeight) {
    // The cast comes first so that the product is computed in size_t, not int. The array is not
    // resized afterwards, so the pointer handed to OSMesa stays valid.
    buffer.resize(static_cast<std::size_t>(this->maxWidth) * this->maxHeight * 4);
    const int attribs[] = {OSMESA_FORMAT,
                           OSMESA_RGBA,
                           OSMESA_DEPTH_BITS,
                           24,
                           OSMESA_STENCIL_BITS,
                           8,
                           OSMESA_PROFILE,
                           OSMESA_COMPAT_PROFILE,
                           0};
    context = OSMesaCreateContextAttribs(attribs, nullptr);
    // With makeCurrent false, ok only says that the context exists.
    ok = context && (!makeCurrent || MakeCurrent(width, height));
}

VglOsMesaContext::~VglOsMesaContext() {
    if (context) OSMesaDestroyContext(static_cast<OSMesaContext>(context));
}

bool VglOsMesaContext::MakeCurrent(int w, int h) {
    if (!context) return false;
    // The clamp keeps drawing inside the array: 0 becomes 1, and anything above maxWidth becomes
    // maxWidth.
    width = std::clamp(w, 1, maxWidth);
    height = std::clamp(h, 1, maxHeight);
    return OSMesaMakeCurrent(static_cast<OSMesaContext>(context), buffer.data(), GL_UNSIGNED_BYTE, width,
                             height);
}

bool VglOsMesaContext::IsCurrent() const {
    return context && OSMesaGetCurrentContext() == static_cast<OSMesaContext>(context);
}

std::uint32_t VglOsMesaContext::Pixel(int x, int y) const {
    glFinish();
    // Rows are packed at the bound width, not maxWidth: at width 4, pixel (1, 2) starts at byte (2
    // * 4 + 1) * 4 = 36.
    return rgbOf(&buffer[(static_cast<std::size_t>(y) * width + x) * 4]);
}

std::vector<std::uint32_t> VglOsMesaContext::Pixels() const {
    glFinish();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = rgbOf(&buffer[i * 4]);
    return out;
}
