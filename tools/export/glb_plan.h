// glb_plan.h - how a model's meshes are laid out in glTF buffers, worked out by a first walk over the model so
// that the files can then be written in one more walk, without holding the triangles.
//
// glTF wants every byte length, count and bound in its JSON, which comes before the data. The plan gives each
// colour one material and splits the colour's primitives, in model order, into parts of at most
// MAX_PART_VERTICES vertices, so that 16-bit indices reach them all: a part is one glTF mesh primitive, with a
// POSITION accessor (with its min and max) and an index accessor. The parts, colour by colour, are shared
// out in their order among buffers of at most a given size (a glTF binary file has one buffer, its binary
// chunk; a .gltf file may have several, each a file of its own). A buffer holds its parts' positions first,
// part by part, then their indices in the same order, so within a buffer each colour's vertices and indices
// are two runs of bytes that grow as its primitives come.
//
// Positions are single-precision glTF coordinates: the model's x, z and -y, so that the model's +z is glTF's
// +y, up.
#pragma once

#include <cstdint>
#include <vector>

struct SolidMesh;

constexpr std::uint32_t MAX_PART_VERTICES = 65535; // 16-bit indices up to 65534: 65535 would restart a strip

struct GlbPart {
    int color;                  // the colour's place in GlbPlan::colors
    int buffer;                 // its place in GlbPlan::buffers
    std::uint32_t vertexCount;  // positions
    std::uint32_t indexCount;   // three per triangle
    float min[3], max[3];       // bounds of the positions, in glTF coordinates
    std::uint64_t vertexOffset; // bytes from the start of its buffer's positions (the buffer's start)
    std::uint64_t indexOffset;  // bytes from the start of its buffer's indices
};

struct GlbBuffer {
    int firstPart, endPart;    // the parts it holds: [firstPart, endPart)
    std::uint64_t vertexBytes; // its positions, 12 bytes each; its indices begin after them
    std::uint64_t indexBytes;  // its indices, 2 bytes each
    std::uint64_t bytes() const { return vertexBytes + indexBytes; }
};

struct GlbPlan {
    std::vector<long> colors;       // packed 0x00RRGGBB, each once, in the order they first appear
    std::vector<GlbPart> parts;     // colour by colour, each colour's parts in model order
    std::vector<int> firstPart;     // for each colour, the place of its first part in parts
    std::vector<GlbBuffer> buffers; // at least one; the parts in their order
    std::uint64_t vertexBytes;      // all positions
    std::uint64_t indexBytes;       // all indices
};

// No limit on a buffer's size: every part in one buffer.
constexpr std::uint64_t ONE_BUFFER = UINT64_MAX;

// Walks the model list (which must not be empty) and lays out its meshes in buffers of at most
// maxBufferBytes each (a buffer holds at least one part, whatever its size).
GlbPlan planGlb(std::uint64_t maxBufferBytes = ONE_BUFFER);

// A vertex of a solid mesh (model space) in glTF coordinates.
void gltfPosition(const double model[3], float gltf[3]);

// Where each colour's next mesh goes: its part (counted from the colour's first) and how many vertices that
// part holds so far. Both walks over the model place meshes with it, so they split the parts alike.
struct ColorCursor {
    int part = 0;
    std::uint32_t vertices = 0;
};

// Moves the cursor to the colour's next part when a mesh of meshVertices does not fit in the current one
// (a part that holds nothing yet takes any mesh); returns the index, within its part, of the mesh's first
// vertex, and counts the mesh in.
std::uint32_t placeMesh(ColorCursor& cursor, int meshVertices);
