// mesa_renderer.h - the same facets drawn by Mesa (llvmpipe through OSMesa) for the comparison.
//
// The facets go once into a vertex buffer of triangles with one colour per vertex; each frame is
// glClear + glDrawArrays + glFinish + glReadPixels of the whole picture, with depth test LEQUAL so that a
// later facet wins at equal depth, as in the software Z-buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "bench/zbuffer/bench_scenes.h"
#include "vgl/VglOsMesaContext.h"

class MesaRenderer {
public:
    MesaRenderer(int width, int height);
    ~MesaRenderer();
    MesaRenderer(const MesaRenderer&) = delete;
    MesaRenderer& operator=(const MesaRenderer&) = delete;

    bool ok() const { return context_.Ok(); }
    const char* rendererName() const;   // GL_RENDERER
    void load(const BenchScene& scene); // camera and facets
    void render();                      // one frame, read back into pixels()
    // 0x00RRGGBB, row 0 at the bottom
    std::vector<std::uint32_t> picture() const;

private:
    VglOsMesaContext context_;
    std::vector<std::uint8_t> pixels_; // what glReadPixels returned
    int width_, height_;
    unsigned buffer_ = 0;
    int vertexCount_ = 0;
};
