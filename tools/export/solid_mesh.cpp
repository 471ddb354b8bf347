// solid_mesh.cpp - a primitive's solid as triangles (see solid_mesh.h).
//
// A base of n points in the plane (anticlockwise triangles for its face, and outline edges with the inside on
// their left) becomes the solid by putting the points at both ends: the bottom ring at z = low and the top
// ring at z = high. The top end takes the base's triangles as they are (anticlockwise seen from +z, so facing
// up); the bottom end takes them turned round (facing down). An outline edge a -> b becomes a wall of two
// triangles a_low, b_low, b_high and a_low, b_high, a_high: seen from its outside, the right of a -> b, they
// run anticlockwise. A flat base (low = high) keeps one ring and both faces. The triangles depend only on the
// base's points' count, triangles and edges, so a circle's are worked out once and copied.
#include "tools/export/solid_mesh.h"

#include <algorithm>
#include <cstring>

#include "model/circ.h"
#include "model/circle_steps.h"
#include "model/quad.h"
#include "model/quad_cut.h"

namespace {

// A base in the plane: its points, its upward triangles, its outline edges.
struct Base {
    int pointCount = 0;
    const double (*point)[2] = nullptr;
    int triangleCount = 0;
    const int (*triangle)[3] = nullptr;
    int edgeCount = 0;
    const int (*edge)[2] = nullptr;
};

void addTriangle(SolidMesh& mesh, int a, int b, int c) {
    unsigned short* t = mesh.triangle[mesh.triangleCount++];
    t[0] = static_cast<unsigned short>(a);
    t[1] = static_cast<unsigned short>(b);
    t[2] = static_cast<unsigned short>(c);
}

void addRing(SolidMesh& mesh, const Base& base, double z) {
    for (int i = 0; i < base.pointCount; ++i) {
        double* v = mesh.vertex[mesh.vertexCount++];
        v[0] = base.point[i][0];
        v[1] = base.point[i][1];
        v[2] = z;
    }
}

// The base's face on the ring that begins at vertex first: facing up, or (up false) turned round.
void addFace(SolidMesh& mesh, const Base& base, int first, bool up) {
    for (int t = 0; t < base.triangleCount; ++t) {
        const int* v = base.triangle[t];
        if (up) {
            addTriangle(mesh, first + v[0], first + v[1], first + v[2]);
        } else {
            addTriangle(mesh, first + v[0], first + v[2], first + v[1]);
        }
    }
}

// The base's points at both ends of the solid (once for a flat one).
void addRings(const Base& base, double height, SolidMesh& mesh) {
    mesh.vertexCount = 0;
    if (height == 0.0) {
        addRing(mesh, base, 0.0);
        return;
    }
    addRing(mesh, base, std::min(0.0, height));
    addRing(mesh, base, std::max(0.0, height));
}

// The triangles over the rings: a flat base's two faces, or a solid's ends and wall.
void addSurfaces(const Base& base, bool flat, SolidMesh& mesh) {
    mesh.triangleCount = 0;
    if (flat) {
        addFace(mesh, base, 0, true);
        addFace(mesh, base, 0, false);
        return;
    }
    const int n = base.pointCount;
    addFace(mesh, base, 0, false);
    addFace(mesh, base, n, true);
    for (int e = 0; e < base.edgeCount; ++e) {
        const int a = base.edge[e][0], b = base.edge[e][1];
        addTriangle(mesh, a, b, n + b);
        addTriangle(mesh, a, n + b, n + a);
    }
}

// Every circle's base but its points: the fan from rim point 0 and the rim, anticlockwise, so that the inside
// is on each rim edge's left.
struct CircleBase {
    int triangle[CIRCLE_SEGMENTS - 2][3];
    int edge[CIRCLE_SEGMENTS][2];
    Base base;
    CircleBase() {
        for (int k = 1; k + 1 < CIRCLE_SEGMENTS; ++k) {
            triangle[k - 1][0] = 0;
            triangle[k - 1][1] = k;
            triangle[k - 1][2] = k + 1;
        }
        for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
            edge[k][0] = k;
            edge[k][1] = (k + 1) % CIRCLE_SEGMENTS;
        }
        base.pointCount = CIRCLE_SEGMENTS;
        base.triangleCount = CIRCLE_SEGMENTS - 2;
        base.triangle = triangle;
        base.edgeCount = CIRCLE_SEGMENTS;
        base.edge = edge;
    }
};

// A circle's triangles depend on nothing but whether it is flat: worked out once for each.
struct CircleSurfaces {
    CircleBase fan;
    SolidMesh solid, flat;
    CircleSurfaces() {
        addSurfaces(fan.base, false, solid);
        addSurfaces(fan.base, true, flat);
    }
};

void buildCircle(const Circ& c, SolidMesh& mesh) {
    static const CircleSurfaces surfaces;
    double rim[CIRCLE_SEGMENTS][2];
    circleRim(c.cx, c.cy, c.radius, rim);
    Base base = surfaces.fan.base;
    base.point = rim;
    addRings(base, c.height, mesh);
    const SolidMesh& triangles = c.height == 0.0 ? surfaces.flat : surfaces.solid;
    mesh.triangleCount = triangles.triangleCount;
    std::memcpy(mesh.triangle, triangles.triangle, sizeof mesh.triangle[0] * triangles.triangleCount);
}

void buildQuad(const Quad& q, SolidMesh& mesh) {
    QuadCut cut;
    cutQuad(q.vtx, cut);
    Base base;
    base.pointCount = cut.pointCount;
    base.point = cut.point;
    base.triangleCount = 2;
    base.triangle = cut.triangle;
    base.edgeCount = cut.edgeCount;
    base.edge = cut.edge;
    addRings(base, q.height, mesh);
    addSurfaces(base, q.height == 0.0, mesh);
}

} // namespace

void buildSolidMesh(const Prm& p, SolidMesh& mesh) {
    if (p.kind == PRM_CIRCLE) {
        buildCircle(static_cast<const Circ&>(p), mesh);
    } else {
        buildQuad(static_cast<const Quad&>(p), mesh);
    }
}
