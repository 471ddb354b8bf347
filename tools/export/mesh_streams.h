// mesh_streams.h - the second walk over the model: every primitive's solid (solid_mesh.h) streamed into the
// glTF buffers that the plan laid out (glb_plan.h), wherever those buffers lie in their files.
//
// Each colour has two streams, one for its positions and one for its indices, which begin where the plan
// puts the colour's first part and move on with it to its later parts, in the same buffer or another. No more
// than one primitive's triangles are held at a time.
#pragma once

#include <cstdint>
#include <vector>

class OutputFile;
struct GlbPlan;

// Where one buffer of the plan is written: its file, and the offset there of its first byte.
struct BufferPlace {
    OutputFile* file;
    std::uint64_t start;
};

// Writes every primitive's positions and indices into the buffers (one place per buffer of the plan); false
// when a file failed (its error() says why).
bool streamMeshes(const GlbPlan& plan, const std::vector<BufferPlace>& buffers);
