// glb_plan.h - how a model's meshes are laid out in a glTF binary file, worked out by a first walk over the
// model so that the file can then be written in one more walk, without holding the triangles.
//
// glTF wants every byte length, count and bound in its JSON, which comes before the data. The plan gives each
// colour one material and splits the colour's primitives, in model order, into parts of at most
// MAX_PART_VERTICES vertices, so that 16-bit indices reach them all: a part is one glTF mesh primitive, with a
// POSITION accessor (with its min and max) and an index accessor. The binary chunk holds all positions
// first, colour by colour and part by part, then all indices in the same order, so each colour's vertices
// and indices are two runs of bytes that grow as its primitives come.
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
    std::uint32_t vertexCount;  // positions
    std::uint32_t indexCount;   // three per triangle
    float min[3], max[3];       // bounds of the positions, in glTF coordinates
    std::uint64_t vertexOffset; // bytes from the start of the positions
    std::uint64_t indexOffset;  // bytes from the start of the indices
};

struct GlbPlan {
    std::vector<long> colors;   // packed 0x00RRGGBB, each once, in the order they first appear
    std::vector<GlbPart> parts; // colour by colour, each colour's parts in model order
    std::vector<int> firstPart; // for each colour, the place of its first part in parts
    std::uint64_t vertexBytes;  // all positions: 12 bytes each
    std::uint64_t indexBytes;   // all indices: 2 bytes each
};

// Walks the model list (which must not be empty) and lays out its meshes.
GlbPlan planGlb();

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
