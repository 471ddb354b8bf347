// mesh_streams.cpp - every primitive's solid streamed into its place in the glTF buffers (see mesh_streams.h).
//
// An index is the vertex's place within its part: placeMesh gives the mesh's first place, exactly as it did
// for the plan, and tells when the colour's meshes go on in its next part.
#include "tools/export/mesh_streams.h"

#include <algorithm>
#include <memory>

#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "picture/file_replace.h"
#include "tools/export/glb_plan.h"
#include "tools/export/solid_mesh.h"

namespace {

// One colour's two streams, set on one of its parts.
class ColorStreams {
public:
    ColorStreams(const GlbPlan& plan, int firstPart, const std::vector<BufferPlace>& buffers)
        : plan_(plan), buffers_(buffers), first_(firstPart), part_(firstPart),
          positions_(writer(firstPart, false)), indices_(writer(firstPart, true)) {}

    // Moves the streams to the colour's part (counted from its first) unless they stand on it.
    bool moveTo(int colorPart) {
        const int part = first_ + colorPart;
        if (part == part_) return true;
        if (!flush()) return false;
        part_ = part;
        positions_ = writer(part, false);
        indices_ = writer(part, true);
        return true;
    }
    bool put(const void* positions, std::size_t positionBytes, const void* indices, std::size_t indexBytes) {
        return positions_.put(positions, positionBytes) && indices_.put(indices, indexBytes);
    }
    bool flush() { return positions_.flush() && indices_.flush(); }

    ColorCursor cursor; // where its next mesh goes

private:
    BlockWriter writer(int part, bool indices) const {
        const GlbPart& p = plan_.parts[part];
        const BufferPlace& place = buffers_[p.buffer];
        const std::uint64_t offset =
            indices ? plan_.buffers[p.buffer].vertexBytes + p.indexOffset : p.vertexOffset;
        return BlockWriter(*place.file, place.start + offset);
    }

    const GlbPlan& plan_;
    const std::vector<BufferPlace>& buffers_;
    int first_, part_; // in plan_.parts: the colour's first part, and the one the streams stand on
    BlockWriter positions_, indices_;
};

} // namespace

bool streamMeshes(const GlbPlan& plan, const std::vector<BufferPlace>& buffers) {
    std::vector<std::unique_ptr<ColorStreams>> streams;
    for (int first : plan.firstPart)
        streams.push_back(std::make_unique<ColorStreams>(plan, first, buffers));
    SolidMesh mesh;
    float positions[SolidMesh::MAX_VERTICES][3];
    std::uint16_t indices[SolidMesh::MAX_TRIANGLES * 3];
    for (const Prm& p : modelPrms()) {
        const auto color = std::find(plan.colors.begin(), plan.colors.end(), p.color) - plan.colors.begin();
        ColorStreams& s = *streams[color];
        buildSolidMesh(p, mesh);
        const std::uint32_t first = placeMesh(s.cursor, mesh.vertexCount);
        for (int v = 0; v < mesh.vertexCount; ++v)
            gltfPosition(mesh.vertex[v], positions[v]);
        for (int t = 0; t < mesh.triangleCount; ++t)
            for (int k = 0; k < 3; ++k)
                indices[3 * t + k] = static_cast<std::uint16_t>(first + mesh.triangle[t][k]);
        if (!s.moveTo(s.cursor.part) || !s.put(positions, sizeof(float) * 3 * mesh.vertexCount, indices,
                                               sizeof(std::uint16_t) * 3 * mesh.triangleCount))
            return false;
    }
    for (auto& s : streams)
        if (!s->flush()) return false;
    return true;
}
