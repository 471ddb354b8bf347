// The primitives' facets for the software Z-buffer: how many, in which order, through which corners, and
// with which flat shade. The prjMatrix is the identity, so the vertices the rasteriser receives are the
// world corners themselves.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/circ.h"
#include "model/circle_steps.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "unit/zbuffer/raster_fixture.h"
#include "zbuffer/shading.h"

namespace {

struct Received {
    long color;
    std::vector<std::vector<double>> vertices;
};

class Faceting : public TinyRaster {
protected:
    void SetUp() override {
        open(33, 33);
        prjLoadIdentity();
        zbSetPolygonObserver(&Faceting::observe, this);
    }
    void TearDown() override {
        zbSetPolygonObserver(nullptr, nullptr);
        clearModel();
        TinyRaster::TearDown();
    }
    static void observe(void* self, long color, int count, const double* v) {
        Received r{color, {}};
        for (int i = 0; i < count; ++i)
            r.vertices.push_back({v[3 * i], v[3 * i + 1], v[3 * i + 2]});
        static_cast<Faceting*>(self)->facets.push_back(r);
    }
    void light(double x, double y, double z) {
        zbLight[0] = x;
        zbLight[1] = y;
        zbLight[2] = z;
    }
    std::vector<Received> facets;
};

using Corners = std::vector<std::vector<double>>;

TEST_F(Faceting, FlatCircleSendsItsBottomTrianglesOnly) {
    light(0, 0, -1);
    Circ* c = new Circ(false);
    c->color = 0xC86432;
    c->drawSolidZbuffer();
    ASSERT_EQ(facets.size(), 32u);
    double rim[CIRCLE_SEGMENTS][2];
    circleRim(0, 0, 1, rim);
    for (const Received& f : facets) {
        ASSERT_EQ(f.vertices.size(), 3u);
        EXPECT_EQ(f.color, 0xC86432);
    }
    // triangle k: centre, P(k+1), Pk
    EXPECT_EQ(facets[0].vertices, (Corners{{0, 0, 0}, {rim[1][0], rim[1][1], 0}, {rim[0][0], rim[0][1], 0}}));
    EXPECT_EQ(facets[31].vertices,
              (Corners{{0, 0, 0}, {rim[0][0], rim[0][1], 0}, {rim[31][0], rim[31][1], 0}}));
}

TEST_F(Faceting, CylinderSendsBottomTopAndSidesInOrder) {
    light(0, 0, -1); // looking straight down: discs keep the colour, the wall gets half of it
    Circ* c = new Circ(false);
    c->cx = 2;
    c->cy = -1;
    c->radius = 0.5;
    c->height = 3;
    c->color = 0xC86432;
    c->drawSolidZbuffer();
    ASSERT_EQ(facets.size(), 96u);
    double rim[CIRCLE_SEGMENTS][2];
    circleRim(2, -1, 0.5, rim);
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(facets[k].vertices[0], (std::vector<double>{2, -1, 0})) << k;
        EXPECT_EQ(facets[32 + k].vertices[0], (std::vector<double>{2, -1, 3})) << k;
        EXPECT_EQ(facets[32 + k].color, 0xC86432);
        EXPECT_EQ(facets[64 + k].color, 0x643219) << k;
        ASSERT_EQ(facets[64 + k].vertices.size(), 4u);
    }
    // side k: Pk high, Pk low, P(k+1) low, P(k+1) high; the last one closes on P0
    const Received& last = facets[95];
    EXPECT_EQ(last.vertices, (Corners{{rim[31][0], rim[31][1], 3},
                                      {rim[31][0], rim[31][1], 0},
                                      {rim[0][0], rim[0][1], 0},
                                      {rim[0][0], rim[0][1], 3}}));
}

TEST_F(Faceting, CylinderSidesFaceTheMiddleOfTheirChords) {
    // light along +x: side 0's chord middle lies at angle step/2 = 0.0982 rad, cos 0.99518, k = 0.99759:
    // 200 -> 199; side 8's at 8.5 steps = 1.6690 rad, cos -0.09802, k = 0.54901: 200 -> 109
    light(1, 0, 0);
    Circ* c = new Circ(false);
    c->height = 1;
    c->color = 0xC8C8C8;
    c->drawSolidZbuffer();
    ASSERT_EQ(facets.size(), 96u);
    EXPECT_EQ(facets[64].color, 0xC7C7C7);
    EXPECT_EQ(facets[64 + 8].color, 0x6D6D6D);
    EXPECT_EQ(facets[0].color, 0x646464); // the discs are seen edge-on
}

TEST_F(Faceting, FlatQuadSendsOneFacetInStoredOrder) {
    light(0, 0, 1);
    Quad* q = new Quad(false);
    const double corners[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}}; // clockwise: still one upward facet
    for (int i = 0; i < 4; ++i)
        q->setVertex(i, corners[i][0], corners[i][1]);
    q->color = 0x808080;
    q->drawSolidZbuffer();
    ASSERT_EQ(facets.size(), 1u);
    EXPECT_EQ(facets[0].vertices, (Corners{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}));
    EXPECT_EQ(facets[0].color, 0x808080);
}

TEST_F(Faceting, PrismSendsSixFacesInOrder) {
    // unit square anticlockwise, height 2: bottom ring (0,0) (0,1) (1,1) (1,0), top ring in stored order
    light(-1, 0, 0);
    Quad* q = new Quad(false);
    q->height = 2;
    q->color = 0xC8C8C8;
    q->drawSolidZbuffer();
    ASSERT_EQ(facets.size(), 6u);
    const Corners expected[6] = {
        {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, // bottom c0 c1 c2 c3
        {{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}}, // top c4 c5 c6 c7
        {{0, 0, 0}, {0, 0, 2}, {0, 1, 2}, {0, 1, 0}}, // side 1: c0 c4 c7 c1, the face x = 0
        {{0, 1, 0}, {0, 1, 2}, {1, 1, 2}, {1, 1, 0}}, // side 2: c1 c7 c6 c2, y = 1
        {{1, 1, 0}, {1, 1, 2}, {1, 0, 2}, {1, 0, 0}}, // side 3: c2 c6 c5 c3, x = 1
        {{1, 0, 0}, {1, 0, 2}, {0, 0, 2}, {0, 0, 0}}, // side 4: c3 c5 c4 c0, y = 0
    };
    // light along -x: the faces x = 0 and x = 1 are seen head-on, the others edge-on
    const long shade[6] = {0x646464, 0x646464, 0xC8C8C8, 0x646464, 0xC8C8C8, 0x646464};
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(facets[f].vertices, expected[f]) << "facet " << f;
        EXPECT_EQ(facets[f].color, shade[f]) << "facet " << f;
    }
}

TEST_F(Faceting, DegenerateSideShadesAtHalf) {
    // corners 1 and 2 coincide at (1, 0): the prism's c2 and c3 are both that point, so side 3 (c2 c6 c5 c3)
    // has zero area, a zero normal and k = 0.5
    light(0, 1, 0);
    Quad* q = new Quad(false);
    q->setVertex(2, 1, 0);
    q->height = 1;
    q->color = 0xFFFFFF;
    q->drawSolidZbuffer();
    ASSERT_EQ(facets.size(), 6u);
    EXPECT_EQ(facets[4].color, 0x7F7F7F);
}

TEST_F(Faceting, FacetsLeavingTheViewVolumeAreDroppedWhole) {
    // with the identity camera the cube [-1, 1]^3 is the view volume: a cylinder of height 1.5 keeps only its
    // bottom disc, so it writes exactly what its flat twin writes
    light(0, 0, 1);
    Circ* c = new Circ(false);
    c->radius = 0.5;
    c->color = 0x00FF00;
    c->drawSolidZbuffer();
    const std::vector<CanvasCall> flat = calls;
    ASSERT_FALSE(flat.empty());
    TinyRaster::TearDown();
    calls.clear();
    open(33, 33);
    c->height = 1.5;
    c->drawSolidZbuffer();
    EXPECT_EQ(calls, flat);
}

} // namespace
