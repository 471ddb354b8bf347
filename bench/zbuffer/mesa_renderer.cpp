// mesa_renderer.cpp - Mesa's side of the benchmark (see mesa_renderer.h).
#define GL_GLEXT_PROTOTYPES 1
#include "bench/zbuffer/mesa_renderer.h"

#include <cstddef>

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

namespace {

// Draws a benchmark scene through OpenGL and reads the picture back into memory. load turns the
// facets into a vertex buffer and sets the camera and drawing state, render draws that buffer and
// fills pixels_, and picture repacks those bytes, so they must be called in this order. Colours
// arrive already shaded, which is why lighting is turned off.
struct Vertex {
    float x, y, z;
    std::uint8_t r, g, b, a;
};

// Splits a 0xRRGGBB colour into bytes; each cast keeps the low eight bits, so 0x123456 becomes
// 0x12, 0x34, 0x56.
void push(std::vector<Vertex>& out, const double* v, long color) {
    out.push_back({float(v[0]), float(v[1]), float(v[2]), std::uint8_t(color >> 16), std::uint8_t(color >> 8),
                   std::uint8_t(color), 255});
}

} // namespace

MesaRenderer::MesaRenderer(int width, int height)
    : context_(width, height), pixels_(static_cast<std::size_t>(width) * height * 4), width_(width),
      height_(height) {}

MesaRenderer::~MesaRenderer() {
    // This body runs before the members are destroyed, so context_ still exists for the GL call.
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

const char* MesaRenderer::rendererName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

void MesaRenderer::load(const BenchScene& scene) {
    std::vector<Vertex> triangles;
    for (const Facet& f : scene.facets) {
        for (int i = 1; i + 1 < f.count; ++i) { // fan: (0, 1, 2), (0, 2, 3)
            push(triangles, f.v[0], f.color);
            push(triangles, f.v[i], f.color);
            push(triangles, f.v[i + 1], f.color);
        }
    }
    // A triangle gives 3 vertices and a quadrilateral 6, so a 96-facet cylinder takes 64 * 3 + 32
    // * 6 = 384.
    vertexCount_ = static_cast<int>(triangles.size());
    if (!buffer_) glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, triangles.size() * sizeof(Vertex), triangles.data(), GL_STATIC_DRAW);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    // With a buffer bound, these pointers are byte offsets into it, so the binding above must come
    // first.
    glVertexPointer(3, GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(0));
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));

    const BenchCamera& c = scene.camera;
    glViewport(0, 0, width_, height_);
    glMatrixMode(GL_PROJECTION);
    // glFrustum and gluLookAt multiply the current matrix, so each starts from identity and load
    // can be repeated.
    glLoadIdentity();
    glFrustum(c.left, c.right, c.bottom, c.top, c.nearDist, c.farDist);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(c.eye[0], c.eye[1], c.eye[2], c.centre[0], c.centre[1], c.centre[2], c.up[0], c.up[1], c.up[2]);
    glEnable(GL_DEPTH_TEST);
    // At equal depth the facet drawn later wins, so facet order can affect the picture.
    glDepthFunc(GL_LEQUAL);
    glShadeModel(GL_FLAT);
    glDisable(GL_LIGHTING);
    glClearColor(191 / 255.0f, 191 / 255.0f, 191 / 255.0f, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

void MesaRenderer::render() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
    // Waits until drawing is complete before the pixels are copied.
    glFinish();
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

// Drops alpha and packs each pixel as 0xRRGGBB. Rows stay in GL order, bottom row first.
std::vector<std::uint32_t> MesaRenderer::picture() const {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width_) * height_);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* p = &pixels_[4 * i];
        out[i] = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    return out;
}
