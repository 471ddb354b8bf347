// glb_plan.cpp - the layout of a model's glTF binary file (see glb_plan.h).
#include "tools/export/glb_plan.h"

#include <algorithm>
#include <limits>

#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "tools/export/solid_mesh.h"

namespace {

// The colour's place in colors, added at the end when it is new.
int colorPlace(std::vector<long>& colors, long color) {
    const auto at = std::find(colors.begin(), colors.end(), color);
    if (at != colors.end()) return static_cast<int>(at - colors.begin());
    // A new colour's place equals the old size of colors, which is how planGlb recognises it.
    // Places already given out stay valid because colors only grows.
    colors.push_back(color);
    return static_cast<int>(colors.size()) - 1;
}

GlbPart emptyPart(int color) {
    GlbPart part{};
    part.color = color;
    // The bounds start inside out, so the first position added sets both min and max.
    std::fill(part.min, part.min + 3, std::numeric_limits<float>::infinity());
    std::fill(part.max, part.max + 3, -std::numeric_limits<float>::infinity());
    return part;
}

void addMesh(GlbPart& part, const SolidMesh& mesh) {
    for (int v = 0; v < mesh.vertexCount; ++v) {
        float p[3];
        // The bounds are taken after the conversion to float, from the same function that
        // streamMeshes uses, so they match the written positions exactly.
        gltfPosition(mesh.vertex[v], p);
        for (int i = 0; i < 3; ++i) {
            part.min[i] = std::min(part.min[i], p[i]);
            part.max[i] = std::max(part.max[i], p[i]);
        }
    }
    part.vertexCount += static_cast<std::uint32_t>(mesh.vertexCount);
    part.indexCount += 3 * static_cast<std::uint32_t>(mesh.triangleCount);
}

} // namespace

// The point (1, 2, 3) becomes (1, 3, -2). This is a rotation, not a mirroring, so triangles keep
// their winding.
void gltfPosition(const double model[3], float gltf[3]) {
    gltf[0] = static_cast<float>(model[0]);
    gltf[1] = static_cast<float>(model[2]);
    gltf[2] = -static_cast<float>(model[1]) + 0.0f; // + 0: no -0 in the bounds
}

std::uint32_t placeMesh(ColorCursor& cursor, int meshVertices) {
    const auto n = static_cast<std::uint32_t>(meshVertices);
    // A mesh is never split: with 65000 vertices held, one of 600 would make 65600, so it goes to
    // the next part and gets first vertex 0. The test for vertices > 0 keeps a part from being
    // left empty.
    if (cursor.vertices > 0 && cursor.vertices + n > MAX_PART_VERTICES) {
        ++cursor.part;
        cursor.vertices = 0;
    }
    const std::uint32_t first = cursor.vertices;
    cursor.vertices += n;
    return first;
}

namespace {

// Shares the parts out in their order among buffers of at most maxBytes, and places each in its buffer.
void fillBuffers(GlbPlan& plan, std::uint64_t maxBytes) {
    for (int i = 0; i < static_cast<int>(plan.parts.size()); ++i) {
        GlbPart& part = plan.parts[i];
        const std::uint64_t vertexBytes = 12ull * part.vertexCount, indexBytes = 2ull * part.indexCount;
        // Only the last buffer is tried, so each buffer's parts stay consecutive. With a limit of
        // 1000, parts of 600, 300 and 200 bytes go into buffers 0, 0 and 1.
        if (plan.buffers.empty() || plan.buffers.back().bytes() + vertexBytes + indexBytes > maxBytes)
            plan.buffers.push_back(GlbBuffer{i, i, 0, 0});
        GlbBuffer& buffer = plan.buffers.back();
        part.buffer = static_cast<int>(plan.buffers.size()) - 1;
        // Both offsets are read before this part's bytes are added, so they are the sums over the
        // earlier parts in the buffer.
        part.vertexOffset = buffer.vertexBytes;
        part.indexOffset = buffer.indexBytes;
        buffer.vertexBytes += vertexBytes;
        buffer.indexBytes += indexBytes;
        buffer.endPart = i + 1;
        plan.vertexBytes += vertexBytes;
        plan.indexBytes += indexBytes;
    }
}

} // namespace

GlbPlan planGlb(std::uint64_t maxBufferBytes) {
    GlbPlan plan{};
    std::vector<std::vector<GlbPart>> partsOf; // by colour
    std::vector<ColorCursor> cursors;
    SolidMesh mesh;
    for (const Prm& p : modelPrms()) {
        const int color = colorPlace(plan.colors, p.color);
        // Keeps partsOf and cursors parallel to plan.colors, one entry per colour.
        if (color == static_cast<int>(partsOf.size())) {
            partsOf.emplace_back();
            cursors.emplace_back();
        }
        buildSolidMesh(p, mesh);
        ColorCursor& cursor = cursors[color];
        // Only the cursor's move matters here; the first vertex returned is needed when the
        // indices are written. The cursor advances by at most one part per mesh, so one push_back
        // below is enough.
        placeMesh(cursor, mesh.vertexCount);
        if (cursor.part == static_cast<int>(partsOf[color].size()))
            partsOf[color].push_back(emptyPart(color));
        addMesh(partsOf[color][cursor.part], mesh);
    }

    for (const std::vector<GlbPart>& parts : partsOf) {
        // Taken before the insertion, so it is the place where this colour's parts begin. Each
        // colour has at least one, made by its first primitive.
        plan.firstPart.push_back(static_cast<int>(plan.parts.size()));
        plan.parts.insert(plan.parts.end(), parts.begin(), parts.end());
    }
    fillBuffers(plan, maxBufferBytes);
    return plan;
}
