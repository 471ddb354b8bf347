// A primitive's solid as triangles: for each kind of base and height, the mesh is closed (every edge is met
// once in each direction), faces outwards (its signed volume is the base's area times the height, positive
// for a negative height too), spans z from min(0, h) to max(0, h), and uses the viewer's circle rim points.
#include "tools/export/solid_mesh.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "model/circ.h"
#include "model/circle_steps.h"
#include "model/model_list.h"
#include "model/quad.h"

namespace {

struct SolidCase {
    const char* name;
    int kind; // PRM_CIRCLE (cx, cy, r in corners[0..2]) or PRM_QUAD
    std::array<double, 8> corners;
    double height;
    int vertices, triangles;
    double area; // of the base
};

void PrintTo(const SolidCase& c, std::ostream* os) {
    *os << c.name;
}

// The 32-sided rim's area: 32 triangles from the centre, each r^2 sin(step) / 2 (the last one's angle is
// 2 pi - 31 steps, a hair smaller).
double rimArea(double r) {
    const double last = 2 * M_PI - (CIRCLE_SEGMENTS - 1) * CIRCLE_STEP;
    return r * r / 2 * ((CIRCLE_SEGMENTS - 1) * std::sin(CIRCLE_STEP) + std::sin(last));
}

const SolidCase kSolids[] = {
    {"Cylinder", PRM_CIRCLE, {2, 3, 1.5}, 4, 64, 124, rimArea(1.5)},
    {"CylinderDownwards", PRM_CIRCLE, {2, 3, 1.5}, -4, 64, 124, rimArea(1.5)},
    {"Disc", PRM_CIRCLE, {2, 3, 1.5}, 0, 32, 60, 0},
    {"CircleOfRadiusZero", PRM_CIRCLE, {2, 3, 0}, 5, 64, 124, 0},
    {"BoxAnticlockwise", PRM_QUAD, {0, 0, 4, 0, 4, 3, 0, 3}, 2, 8, 12, 12},
    {"BoxClockwise", PRM_QUAD, {0, 0, 0, 3, 4, 3, 4, 0}, 2, 8, 12, 12},
    {"BoxDownwards", PRM_QUAD, {0, 0, 4, 0, 4, 3, 0, 3}, -2, 8, 12, 12},
    {"FlatBox", PRM_QUAD, {0, 0, 4, 0, 4, 3, 0, 3}, 0, 4, 4, 0},
    {"Arrowhead", PRM_QUAD, {0, 0, 4, 0, 1, 1, 0, 4}, 2, 8, 12, 4},
    {"ArrowheadInwardCorner1", PRM_QUAD, {4, 0, 1, 1, 0, 4, 0, 0}, 3, 8, 12, 4},
    // two triangles of 6.25 meeting at (7.5, 2.5): five points at each end, six wall pieces
    {"BowTie", PRM_QUAD, {5, 0, 10, 5, 10, 0, 5, 5}, 1, 10, 16, 12.5},
    {"FlatBowTie", PRM_QUAD, {5, 0, 10, 5, 10, 0, 5, 5}, 0, 5, 4, 0},
    {"CornersCoincide", PRM_QUAD, {2, 2, 2, 2, 2, 2, 2, 2}, 1, 8, 12, 0},
    {"CornersOnALine", PRM_QUAD, {0, 0, 1, 1, 2, 2, 3, 3}, 1, 8, 12, 0},
};

class SolidMeshTest : public ::testing::TestWithParam<SolidCase> {
protected:
    void TearDown() override { clearModel(); }

    static const Prm& primitive(const SolidCase& c) {
        Prm* p;
        if (c.kind == PRM_CIRCLE) {
            Circ* circle = new Circ(false);
            circle->cx = c.corners[0];
            circle->cy = c.corners[1];
            circle->radius = c.corners[2];
            p = circle;
        } else {
            Quad* q = new Quad(false);
            for (int i = 0; i < 4; ++i)
                q->setVertex(i, c.corners[2 * i], c.corners[2 * i + 1]);
            p = q;
        }
        p->height = c.height;
        return *p;
    }
};

TEST_P(SolidMeshTest, ClosedOutwardAndOfTheRightSize) {
    const SolidCase& c = GetParam();
    SolidMesh mesh;
    buildSolidMesh(primitive(c), mesh);
    ASSERT_EQ(mesh.vertexCount, c.vertices);
    ASSERT_EQ(mesh.triangleCount, c.triangles);

    // every directed edge as often as its reverse: closed, all triangles turned the same way; a solid meets
    // each edge once in each direction, except where a flat base's two faces share the cut's diagonal and
    // where the bow-tie's two prisms touch, along the vertical line at the crossing (vertices 4 and 9)
    std::map<std::pair<int, int>, int> edges;
    for (int t = 0; t < mesh.triangleCount; ++t)
        for (int k = 0; k < 3; ++k)
            ++edges[{mesh.triangle[t][k], mesh.triangle[t][(k + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        ASSERT_NE(reverse, edges.end()) << edge.first << "->" << edge.second << " is open";
        EXPECT_EQ(reverse->second, count) << edge.first << "->" << edge.second;
        const bool crossingLine = c.vertices == 10 && edge.first % 5 == 4 && edge.second % 5 == 4;
        if (c.height != 0) {
            EXPECT_EQ(count, crossingLine ? 2 : 1) << edge.first << "->" << edge.second;
        }
    }

    // signed volume (divergence theorem): positive when the triangles face out
    double volume = 0, zLow = 1e300, zHigh = -1e300;
    for (int t = 0; t < mesh.triangleCount; ++t) {
        const double* a = mesh.vertex[mesh.triangle[t][0]];
        const double* b = mesh.vertex[mesh.triangle[t][1]];
        const double* d = mesh.vertex[mesh.triangle[t][2]];
        volume += (a[0] * (b[1] * d[2] - b[2] * d[1]) - a[1] * (b[0] * d[2] - b[2] * d[0]) +
                   a[2] * (b[0] * d[1] - b[1] * d[0])) /
                  6;
    }
    EXPECT_NEAR(volume, c.area * std::fabs(c.height), 1e-9);
    for (int v = 0; v < mesh.vertexCount; ++v) {
        for (double x : mesh.vertex[v])
            ASSERT_TRUE(std::isfinite(x)) << v;
        zLow = std::fmin(zLow, mesh.vertex[v][2]);
        zHigh = std::fmax(zHigh, mesh.vertex[v][2]);
    }
    EXPECT_EQ(zLow, std::fmin(0.0, c.height));
    EXPECT_EQ(zHigh, std::fmax(0.0, c.height));
}

INSTANTIATE_TEST_SUITE_P(Cases, SolidMeshTest, ::testing::ValuesIn(kSolids),
                         [](const auto& info) { return std::string(info.param.name); });

// The flat base's two faces: every triangle has its turned-round twin on the same vertices.
TEST(SolidMeshFlat, BothFacesOfTheBase) {
    Quad* q = new Quad(false); // the unit square, height 0
    SolidMesh mesh;
    buildSolidMesh(*q, mesh);
    int up = 0;
    for (int t = 0; t < mesh.triangleCount; ++t) {
        const double* a = mesh.vertex[mesh.triangle[t][0]];
        const double* b = mesh.vertex[mesh.triangle[t][1]];
        const double* c = mesh.vertex[mesh.triangle[t][2]];
        const double nz = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
        ASSERT_NE(nz, 0.0);
        up += nz > 0;
    }
    EXPECT_EQ(up, 2);
    EXPECT_EQ(mesh.triangleCount, 4);
    clearModel();
}

// The rings are the viewer's rim points, at both ends.
TEST(SolidMeshCircle, RingsAreTheViewersRimPoints) {
    Circ* c = new Circ(false);
    c->cx = -3;
    c->cy = 7;
    c->radius = 2.5;
    c->height = 6;
    double rim[CIRCLE_SEGMENTS][2];
    circleRim(c->cx, c->cy, c->radius, rim);
    SolidMesh mesh;
    buildSolidMesh(*c, mesh);
    for (int k = 0; k < CIRCLE_SEGMENTS; ++k) {
        for (int end = 0; end < 2; ++end) {
            const double* v = mesh.vertex[end * CIRCLE_SEGMENTS + k];
            EXPECT_EQ(v[0], rim[k][0]) << k;
            EXPECT_EQ(v[1], rim[k][1]) << k;
            EXPECT_EQ(v[2], end * 6.0) << k;
        }
    }
    clearModel();
}

} // namespace
