// instance_mesh.cpp - the shared mesh of the instanced solids (see instance_mesh.h).
#include "glview/instance_mesh.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

#include "glview/instance_program.h"
#include "model/circle_steps.h"
#include "model/quad_geometry.h"

namespace {

constexpr int kQuadCut[6] = {0, 1, 3, 1, 2, 3}; // a quadrilateral's two triangles

// A disc's fan of triangles hung from rim point P0 (the last one, P0 P31 P0, has no area).
void addFan(std::vector<MeshVertex>& mesh, float top, float normalKind) {
    for (int t = 0; t + 2 <= CIRCLE_SEGMENTS; ++t) {
        const int rim[3] = {0, t + 1, (t + 2) % CIRCLE_SEGMENTS};
        for (int k : rim)
            mesh.push_back({{float(k), top, normalKind, 0.0f}, {}, {}});
    }
}

void addWall(std::vector<MeshVertex>& mesh) {
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        // the wall's quadrilateral: P_k on top, P_k at the bottom, P_(k+1) at the bottom, P_(k+1) on top
        const float rim[4] = {float(k), float(k), float((k + 1) % CIRCLE_SEGMENTS),
                              float((k + 1) % CIRCLE_SEGMENTS)};
        const float top[4] = {1.0f, 0.0f, 0.0f, 1.0f};
        for (int v : kQuadCut)
            mesh.push_back({{rim[v], top[v], 2.0f, 0.0f}, {}, {}});
    }
}

// The quadrilateral's part: its prism's six faces, two triangles each.
void addPrism(std::vector<MeshVertex>& mesh) {
    for (int i = 0; i < INSTANCE_QUAD_CORNERS; ++i) {
        const int face = i / 6;
        const float flat = i < 6 ? 1.0f : 0.0f; // a flat quadrilateral: the bottom face's corners are its own
        mesh.push_back({{0.0f, 0.0f, 0.0f, 1.0f},
                        {float(QUAD_PRISM_FACES[face][kQuadCut[i % 6]]), float(face), 1.0f, flat},
                        {}});
    }
}

} // namespace

InstanceMesh makeInstanceMesh() {
    std::vector<MeshVertex> corners; // the triangles' corners, three by three
    addFan(corners, 0.0f, 0.0f);
    addFan(corners, 1.0f, 1.0f);
    addWall(corners);
    addPrism(corners);
    InstanceMesh mesh;
    std::map<std::array<float, 8>, GLushort> known;
    double rim[CIRCLE_SEGMENTS][2];
    circleRim(0.0, 0.0, 1.0, rim); // 0 + 1 * cos t_k: the directions themselves
    for (MeshVertex& v : corners) {
        const int k = static_cast<int>(v.circle[0]);
        v.direction[0] = rim[k][0];
        v.direction[1] = rim[k][1];
        std::array<float, 8> key;
        std::copy(v.circle, v.circle + 4, key.begin());
        std::copy(v.quad, v.quad + 4, key.begin() + 4);
        const auto found = known.emplace(key, static_cast<GLushort>(mesh.vertices.size()));
        if (found.second) mesh.vertices.push_back(v);
        mesh.indices.push_back(found.first->second);
    }
    return mesh;
}
