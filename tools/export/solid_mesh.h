// solid_mesh.h - one primitive's extruded solid as a closed mesh of triangles, for the exported files.
//
// The solid spans z from min(0, height) to max(0, height) (a negative height extrudes downwards): its base at
// both ends, joined by a wall along the base's outline. The base is the circle through the viewer's 32 rim
// points (circle_steps.h), its ends fans hung from rim point 0 as the viewer draws them, or the quadrilateral
// cut into two triangles by cutQuad (quad_cut.h), so a concave or self-crossing one keeps its shape. Every
// triangle runs anticlockwise seen from outside the solid, so its normal points out. A primitive of height 0
// is its flat base: one ring of vertices with the triangles of both faces, up and down. A degenerate base (a
// radius of 0, corners that coincide) gives triangles without area, never a point that is not finite.
//
// Vertices are in model space (z up), the bottom ring first (indices 0 to ring - 1), then the top ring.
#pragma once

class Prm;

struct SolidMesh {
    static constexpr int MAX_VERTICES = 64;   // a circle: 32 rim points at each end
    static constexpr int MAX_TRIANGLES = 124; // a circle: 30 in each end, 64 in the wall
    int vertexCount;
    int triangleCount;
    double vertex[MAX_VERTICES][3];            // x, y, z
    unsigned short triangle[MAX_TRIANGLES][3]; // indices into vertex, anticlockwise seen from outside
};

// The solid of primitive p.
void buildSolidMesh(const Prm& p, SolidMesh& mesh);
