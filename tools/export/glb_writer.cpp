// glb_writer.cpp - the model as a glTF 2.0 binary file (see glb_writer.h).
//
// Each colour has two streams into the binary chunk, one for its positions and one for its indices, which
// begin where the plan puts the colour's first part; its later parts follow on in both. An index is the
// vertex's place within its part: placeMesh gives the mesh's first place, exactly as it did for the plan.
#include "tools/export/glb_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "model/model_list.h"
#include "model/prm.h"
#include "picture/file_replace.h"
#include "tools/export/glb_json.h"
#include "tools/export/glb_plan.h"
#include "tools/export/solid_mesh.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "glTF's numbers are little-endian, as held in memory");

namespace {

constexpr std::uint32_t GLB_MAGIC = 0x46546C67, GLB_VERSION = 2;         // "glTF"
constexpr std::uint32_t CHUNK_JSON = 0x4E4F534A, CHUNK_BIN = 0x004E4942; // "JSON", "BIN\0"
constexpr std::uint64_t HEADER = 12, CHUNK_HEADER = 8;

std::uint64_t padded(std::uint64_t n) {
    return (n + 3) & ~std::uint64_t{3};
}

void putWords(std::vector<unsigned char>& out, std::initializer_list<std::uint32_t> words) {
    for (std::uint32_t w : words) {
        unsigned char bytes[4];
        std::memcpy(bytes, &w, 4);
        out.insert(out.end(), bytes, bytes + 4);
    }
}

// One colour's two streams and its place among its parts.
struct ColorStreams {
    BlockWriter positions, indices;
    ColorCursor cursor;
};

// The meshes of every primitive, each into its colour's streams.
bool streamMeshes(const GlbPlan& plan, OutputFile& file, std::uint64_t binStart) {
    std::vector<std::unique_ptr<ColorStreams>> streams;
    for (int first : plan.firstPart) {
        const GlbPart& part = plan.parts[first];
        streams.push_back(std::make_unique<ColorStreams>(
            ColorStreams{BlockWriter(file, binStart + part.vertexOffset),
                         BlockWriter(file, binStart + plan.vertexBytes + part.indexOffset), ColorCursor{}}));
    }
    SolidMesh mesh;
    float positions[SolidMesh::MAX_VERTICES][3];
    std::uint16_t indices[SolidMesh::MAX_TRIANGLES * 3];
    const Prm* p = modelHead;
    do {
        const auto color = std::find(plan.colors.begin(), plan.colors.end(), p->color) - plan.colors.begin();
        ColorStreams& s = *streams[color];
        buildSolidMesh(*p, mesh);
        const std::uint32_t first = placeMesh(s.cursor, mesh.vertexCount);
        for (int v = 0; v < mesh.vertexCount; ++v)
            gltfPosition(mesh.vertex[v], positions[v]);
        for (int t = 0; t < mesh.triangleCount; ++t)
            for (int k = 0; k < 3; ++k)
                indices[3 * t + k] = static_cast<std::uint16_t>(first + mesh.triangle[t][k]);
        if (!s.positions.put(positions, sizeof(float) * 3 * mesh.vertexCount) ||
            !s.indices.put(indices, sizeof(std::uint16_t) * 3 * mesh.triangleCount))
            return false;
        p = p->next;
    } while (p != modelHead);
    for (auto& s : streams)
        if (!s->positions.flush() || !s->indices.flush()) return false;
    return true;
}

} // namespace

std::string writeGlb(const std::string& path, const std::string& generator) {
    if (!modelHead) return "the model has no primitives";
    const GlbPlan plan = planGlb();
    std::string json = glbJson(plan, generator);
    json.append(padded(json.size()) - json.size(), ' ');
    const std::uint64_t binLength = plan.vertexBytes + plan.indexBytes;
    const std::uint64_t total = HEADER + CHUNK_HEADER + json.size() + CHUNK_HEADER + padded(binLength);
    if (total > UINT32_MAX) return "the model is too large for a glTF binary file (4 GiB at most)";

    std::vector<unsigned char> head;
    putWords(head, {GLB_MAGIC, GLB_VERSION, static_cast<std::uint32_t>(total)});
    putWords(head, {static_cast<std::uint32_t>(json.size()), CHUNK_JSON});
    head.insert(head.end(), json.begin(), json.end());
    putWords(head, {static_cast<std::uint32_t>(padded(binLength)), CHUNK_BIN});
    const std::uint64_t binStart = head.size();
    const unsigned char zeros[3] = {};

    OutputFile file;
    const bool written =
        file.open(path) && file.writeAt(0, head.data(), head.size()) && streamMeshes(plan, file, binStart) &&
        file.writeAt(binStart + binLength, zeros, padded(binLength) - binLength) && file.commit();
    return written ? "" : std::strerror(file.error());
}
