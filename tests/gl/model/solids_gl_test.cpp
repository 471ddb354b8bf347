// The primitives' OpenGL solids and edges, as OpenGL itself records them: vertex orders, normals, the
// circle's 32 segments, and the quadrilateral's prism whichever way its corners run.
#include "gl/support/osmesa_context.h"
#include "gl_capture.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <sstream>
#include <string>

namespace {

using Vec = std::array<double, 3>;

// An expected vertex, worked out by the test; CapturedVertex is its counterpart from OpenGL.
struct Vertex {
    Vec pos;
    Vec normal;
};

// Allows for the rounding of positions and colours that come back from OpenGL as 32-bit floats. It
// applies to each coordinate on its own, for positions and normals alike.
constexpr double TOLERANCE = 1e-4;

bool near(const Vec& a, const double b[3]) {
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(a[i] - b[i]) > TOLERANCE) return false;
    }
    return true;
}

std::string str(const double v[3]) {
    std::ostringstream s;
    s << "(" << v[0] << ", " << v[1] << ", " << v[2] << ")";
    return s.str();
}

// Walks the captured primitives in order and checks them against what each drawing step should emit.
class Emitted {
public:
    // Takes over the captured list. The checks then consume it from the front, so they must be
    // called in the order in which the drawing emits its parts.
    explicit Emitted(std::vector<CapturedPrimitive> prims) : prims_(std::move(prims)) {}

    // A triangle fan: triangle i is (v0, v(i+1), v(i+2)), possibly rotated, with each vertex's normal.
    void fan(const std::vector<Vertex>& v, const std::string& what) {
        // A fan of n vertices gives n - 2 triangles, so the 33 vertices from fanOf stand for 31.
        for (size_t i = 0; i + 2 < v.size(); ++i) {
            const CapturedPrimitive* t = take(CapturedPrimitive::Triangle, what);
            if (!t) return;
            const Vertex tri[3] = {v[0], v[i + 1], v[i + 2]};
            bool ok = false;
            // OpenGL may start a triangle at any of its corners, so the three rotations are tried.
            // With r = 1 the captured corners are compared with v(i+1), v(i+2), v0. A reversed
            // triangle matches none of them, so the winding is checked too.
            for (int r = 0; r < 3 && !ok; ++r) {
                ok = true;
                for (int k = 0; k < 3; ++k)
                    ok = ok && same(tri[(r + k) % 3], t->vertices[k], true);
            }
            EXPECT_TRUE(ok) << what << ": fan triangle " << i << " is " << describe(*t);
        }
    }

    // A quadrilateral: two triangles, each running round the quadrilateral in its own order, covering all
    // four.
    void quad(const std::array<Vertex, 4>& q, const std::string& what) {
        // Collects the corners met by the two triangles, so that either diagonal is accepted: 0 1
        // 2 with 0 2 3, or 0 1 3 with 1 2 3.
        std::set<int> covered;
        for (int n = 0; n < 2; ++n) {
            const CapturedPrimitive* t = take(CapturedPrimitive::Triangle, what);
            if (!t) return;
            int index[3];
            for (int k = 0; k < 3; ++k) {
                // -1 stays if no corner has both this position and this normal. It then fails the
                // test on the indices below, and also the one on the covered corners.
                index[k] = -1;
                for (int j = 0; j < 4; ++j) {
                    if (same(q[j], t->vertices[k], true)) index[k] = j;
                }
                covered.insert(index[k]);
            }
            // running round once in the quadrilateral's direction: the forward steps add up to 4
            int steps = 0;
            // Corners 0, 2, 3 give steps 2 + 1 + 1 = 4, while the reversed 3, 2, 0 gives 3 + 2 + 3
            // = 8. Adding 4 before the remainder keeps a backward step from turning negative.
            for (int k = 0; k < 3; ++k)
                steps += (index[(k + 1) % 3] - index[k] + 4) % 4;
            EXPECT_TRUE(index[0] >= 0 && index[1] >= 0 && index[2] >= 0 && steps == 4)
                << what << ": triangle " << describe(*t) << " is not part of the quadrilateral in its order";
        }
        // Two triangles over the same three corners would each pass the test above but leave the
        // fourth corner out.
        EXPECT_EQ(covered, (std::set<int>{0, 1, 2, 3})) << what;
    }

    // The index wraps round, so n points give n segments, the last one running back to the first
    // point.
    void lineLoop(const std::vector<Vec>& v, const std::string& what) {
        for (size_t i = 0; i < v.size(); ++i)
            line(v[i], v[(i + 1) % v.size()], what);
    }

    // The direction counts: a segment from b to a fails. Normals are not compared for lines.
    void line(const Vec& a, const Vec& b, const std::string& what) {
        const CapturedPrimitive* l = take(CapturedPrimitive::Line, what);
        if (!l) return;
        EXPECT_TRUE(near(a, l->vertices[0].pos) && near(b, l->vertices[1].pos))
            << what << ": line " << describe(*l) << ", expected " << str(a.data()) << " " << str(b.data());
    }

    void points(const std::vector<Vec>& v, const std::string& what) {
        for (const Vec& p : v) {
            const CapturedPrimitive* c = take(CapturedPrimitive::Point, what);
            if (!c) return;
            EXPECT_TRUE(near(p, c->vertices[0].pos))
                << what << ": point " << describe(*c) << ", expected " << str(p.data());
        }
    }

    // Call this last: the other checks look just at the primitives they take, so extra ones at the
    // end would go unnoticed without it.
    void end() { EXPECT_EQ(next_, prims_.size()) << "more primitives than expected"; }

private:
    // Hands out the next primitive, or records a failure and returns null, on which the callers
    // give up their current part. A primitive of the wrong kind is still consumed, so one missing
    // or extra primitive can make the later checks fail as well; the first message is the one to
    // read. The pointer stays good because prims_ does not change after construction.
    const CapturedPrimitive* take(CapturedPrimitive::Kind kind, const std::string& what) {
        if (next_ >= prims_.size()) {
            ADD_FAILURE() << what << ": fewer primitives than expected";
            return nullptr;
        }
        const CapturedPrimitive* p = &prims_[next_++];
        if (p->kind != kind) {
            ADD_FAILURE() << what << ": primitive " << next_ - 1 << " is of another kind";
            return nullptr;
        }
        return p;
    }
    // Position alone does not tell faces apart: a point on a circle's top rim belongs to the top
    // with an upward normal and to the wall with a radial one.
    static bool same(const Vertex& expected, const CapturedVertex& got, bool withNormal) {
        return near(expected.pos, got.pos) && (!withNormal || near(expected.normal, got.normal));
    }
    static std::string describe(const CapturedPrimitive& p) {
        std::string s;
        for (const auto& v : p.vertices)
            s += str(v.pos) + "n" + str(v.normal) + " ";
        return s;
    }

    std::vector<CapturedPrimitive> prims_;
    size_t next_ = 0;
};

// The circle's rim, computed here on its own: the angle grows by repeated addition of the step.
std::vector<Vec> rim(double cx, double cy, double r, double z) {
    // The points run anticlockwise seen from above, starting at (cx + r, cy). The 32 steps add up
    // to 6.283185308, a full turn to within about 1e-9, so point 8 lies at a quarter turn, (cx, cy
    // + r).
    std::vector<Vec> points;
    double angle = 0;
    for (int k = 0; k < 32; ++k) {
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle), z});
        angle += 0.196349540875;
    }
    return points;
}

std::vector<Vertex> fanOf(const std::vector<Vec>& rimPoints, const Vec& normal) {
    std::vector<Vertex> v;
    // The 33rd vertex repeats the first to close the rim. As the fan also starts from that rim
    // point and not from the centre, its last triangle (v0, v31, v32) has no area, yet it is
    // expected among the captured ones.
    for (int k = 0; k <= 32; ++k)
        v.push_back({rimPoints[k % 32], normal});
    return v;
}

class SolidsGlTest : public GlTest {
protected:
    // Solids that a test does not delete itself are left to this call.
    void TearDown() override { clearModel(); }

    static Circ& circle(double cx, double cy, double r, double h) {
        Circ* c = new Circ(false);
        c->cx = cx;
        c->cy = cy;
        c->radius = r;
        c->height = h;
        return *c;
    }
    // The corners are x, y pairs: corner i is at 2 * i and 2 * i + 1. Their order is passed on as
    // given, since several tests depend on which way it runs.
    static Quad& quad(std::array<double, 8> corners, double h) {
        Quad* q = new Quad(false);
        for (int i = 0; i < 4; ++i)
            q->setVertex(i, corners[2 * i], corners[2 * i + 1]);
        q->height = h;
        return *q;
    }
};

const Vec UP{0, 0, 1}, DOWN{0, 0, -1};

// With height 0 there is no top and no wall, and the one face looks down, unlike the flat
// quadrilateral's, which looks up.
TEST_F(SolidsGlTest, FlatCircleIsItsBottomFanAlone) {
    Circ& c = circle(1, -2, 3, 0);
    Emitted e(captureDrawing([&] { c.drawSolidGL(); }));
    e.fan(fanOf(rim(1, -2, 3, 0), DOWN), "bottom");
    e.end();
}

// Expects 31 + 31 triangles for the fans and 64 for the wall. Both fans run the same way round, so
// the bottom is told from the top by its normal and height, not by its winding.
TEST_F(SolidsGlTest, CircleSolidIsTwoFansAndASmoothWall) {
    Circ& c = circle(1, -2, 3, 4);
    Emitted e(captureDrawing([&] { c.drawSolidGL(); }));
    const std::vector<Vec> bottom = rim(1, -2, 3, 0), top = rim(1, -2, 3, 4);
    e.fan(fanOf(bottom, DOWN), "bottom");
    e.fan(fanOf(top, UP), "top");
    double angle = 0;
    for (int k = 0; k < 32; ++k) {
        // The normals are radial and differ between the two uprights of a wall piece, which is
        // what makes the wall shade smoothly. Neighbouring pieces share the normal at their common
        // upright.
        const Vec n0{std::cos(angle), std::sin(angle), 0};
        angle += 0.196349540875;
        const Vec n1{std::cos(angle), std::sin(angle), 0};
        // The last piece wraps to rim point 0 while its angle goes on to a full turn; the normals
        // there agree well within the tolerance.
        const int k1 = (k + 1) % 32;
        e.quad({Vertex{top[k], n0}, {bottom[k], n0}, {bottom[k1], n1}, {top[k1], n1}},
               "wall " + std::to_string(k));
    }
    e.end();
}

TEST_F(SolidsGlTest, FlatCircleEdgesAreOneRimWithItsPoints) {
    Circ& c = circle(0, 0, 2, 0);
    Emitted e(captureDrawing([&] { c.drawEdgesGL(); }));
    e.lineLoop(rim(0, 0, 2, 0), "rim");
    e.points(rim(0, 0, 2, 0), "rim points");
    e.end();
}

// Expects 160 primitives: 32 segments and 32 points for each rim, then 32 uprights, each drawn
// from top to bottom.
TEST_F(SolidsGlTest, CircleEdgesAreTwoRimsAndThirtyTwoUprights) {
    Circ& c = circle(-1, 2, 2.5, 3);
    Emitted e(captureDrawing([&] { c.drawEdgesGL(); }));
    const std::vector<Vec> bottom = rim(-1, 2, 2.5, 0), top = rim(-1, 2, 2.5, 3);
    e.lineLoop(bottom, "bottom rim");
    e.points(bottom, "bottom points");
    e.lineLoop(top, "top rim");
    e.points(top, "top points");
    for (int k = 0; k < 32; ++k)
        e.line(top[k], bottom[k], "upright " + std::to_string(k));
    e.end();
}

// The base keeps the order of the corners as given, so the second case is expected clockwise, but
// its normal points up in both.
TEST_F(SolidsGlTest, FlatQuadIsItsBaseFacingUpWhicheverWayItRuns) {
    for (const auto& corners :
         {std::array<double, 8>{0, 0, 4, 0, 4, 3, 0, 3}, std::array<double, 8>{0, 0, 0, 3, 4, 3, 4, 0}}) {
        Quad& q = quad(corners, 0);
        Emitted e(captureDrawing([&] { q.drawSolidGL(); }));
        std::array<Vertex, 4> base;
        for (int i = 0; i < 4; ++i)
            base[i] = {Vec{corners[2 * i], corners[2 * i + 1], 0}, UP};
        e.quad(base, "base");
        e.end();
        // Safe to do here because the captured data are copies; the solid goes before the next one
        // is made.
        delete &q;
    }
}

// The 4 by 3 rectangle of height 2: its faces and their outward normals, worked out by hand.
TEST_F(SolidsGlTest, QuadPrismHasSixFlatFacesLookingOutwards) {
    Quad& q = quad({0, 0, 4, 0, 4, 3, 0, 3}, 2);
    Emitted e(captureDrawing([&] { q.drawSolidGL(); }));
    // One normal for all four corners, as the faces are flat.
    auto face = [](Vec a, Vec b, Vec c, Vec d, Vec n) {
        return std::array<Vertex, 4>{Vertex{a, n}, {b, n}, {c, n}, {d, n}};
    };
    // The bottom runs opposite to the top, so both are anticlockwise seen from outside. The sides
    // follow the same rule: for x = 0 the first three corners give a cross product of (-6, 0, 0),
    // along the expected normal.
    e.quad(face({0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}, DOWN), "bottom");
    e.quad(face({0, 0, 2}, {4, 0, 2}, {4, 3, 2}, {0, 3, 2}, UP), "top");
    e.quad(face({0, 0, 0}, {0, 0, 2}, {0, 3, 2}, {0, 3, 0}, {-1, 0, 0}), "side x = 0");
    e.quad(face({0, 3, 0}, {0, 3, 2}, {4, 3, 2}, {4, 3, 0}, {0, 1, 0}), "side y = 3");
    e.quad(face({4, 3, 0}, {4, 3, 2}, {4, 0, 2}, {4, 0, 0}, {1, 0, 0}), "side x = 4");
    e.quad(face({4, 0, 0}, {4, 0, 2}, {0, 0, 2}, {0, 0, 0}, {0, -1, 0}), "side y = 0");
    e.end();
}

TEST_F(SolidsGlTest, ClockwiseAndAnticlockwiseQuadsEmitTheSamePrism) {
    // Both start at (-1, -2) and visit the same corners, the second in the opposite direction.
    Quad& ccw = quad({-1, -2, 5, -1, 4, 3, -2, 2}, 2.5);
    Quad& cw = quad({-1, -2, -2, 2, 4, 3, 5, -1}, 2.5);
    const auto a = captureDrawing([&] { ccw.drawSolidGL(); });
    const auto b = captureDrawing([&] { cw.drawSolidGL(); });
    // These stop the test on a mismatch, because the loop below indexes both lists together.
    ASSERT_EQ(a.size(), 12u); // six faces of two triangles
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Vertices are compared one to one with no rotation allowed, which is stricter than
        // Emitted::quad.
        for (size_t k = 0; k < a[i].vertices.size(); ++k) {
            EXPECT_TRUE(
                near({a[i].vertices[k].pos[0], a[i].vertices[k].pos[1], a[i].vertices[k].pos[2]},
                     b[i].vertices[k].pos) &&
                near({a[i].vertices[k].normal[0], a[i].vertices[k].normal[1], a[i].vertices[k].normal[2]},
                     b[i].vertices[k].normal))
                << "triangle " << i << " vertex " << k;
        }
    }
    // and every triangle of this convex prism winds anticlockwise seen from the side its normal points to
    for (const auto& t : a) {
        // The cross product of two edges points to the side from which the triangle looks
        // anticlockwise, so a positive dot product with the normal means the two agree. Checking
        // the first capture is enough, as the second was just compared with it.
        const double* p0 = t.vertices[0].pos;
        const double* p1 = t.vertices[1].pos;
        const double* p2 = t.vertices[2].pos;
        const double u[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
        const double v[3] = {p2[0] - p0[0], p2[1] - p0[1], p2[2] - p0[2]};
        const double cross[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                 u[0] * v[1] - u[1] * v[0]};
        const double* n = t.vertices[0].normal;
        EXPECT_GT(cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2], 0) << "triangle faces inwards";
    }
}

// The corners are given clockwise, and the outline is expected in that same order.
TEST_F(SolidsGlTest, FlatQuadEdgesAreItsOutlineAndCorners) {
    Quad& q = quad({0, 0, 0, 3, 4, 3, 4, 0}, 0);
    Emitted e(captureDrawing([&] { q.drawEdgesGL(); }));
    const std::vector<Vec> corners{{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}};
    e.lineLoop(corners, "outline");
    e.points(corners, "corners");
    e.end();
}

TEST_F(SolidsGlTest, QuadEdgesAreTwoRingsFourUprightsAndEightCorners) {
    Quad& q = quad({0, 0, 4, 0, 4, 3, 0, 3}, 2);
    Emitted e(captureDrawing([&] { q.drawEdgesGL(); }));
    // The bottom ring runs clockwise and the top one anticlockwise, so equal places in the rings
    // do not lie above each other past the first: c[1] at (0, 3) is under c[7], not c[5].
    const std::vector<Vec> c{{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0},
                             {0, 0, 2}, {4, 0, 2}, {4, 3, 2}, {0, 3, 2}};
    e.lineLoop({c[0], c[1], c[2], c[3]}, "bottom ring");
    e.lineLoop({c[4], c[5], c[6], c[7]}, "top ring");
    e.line(c[0], c[4], "upright 0");
    e.line(c[1], c[7], "upright 1");
    e.line(c[2], c[6], "upright 2");
    e.line(c[3], c[5], "upright 3");
    e.points(c, "corners");
    e.end();
}

// A lit picture of a solid seen from above and aside, with the depth test on.
std::vector<std::uint32_t> litPicture(OsMesaContext& gl, const Prm& prm) {
    // Sets the viewport and both matrices itself, so successive pictures differ just by the solid.
    glViewport(0, 0, gl.Width(), gl.Height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-4, 4, -4, 4, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(-55, 1, 0, 0);
    glRotated(30, 0, 0, 1);
    // OpenGL applies the last transform first: the solid is moved, turned about z and then tilted
    // so that its top shows.
    glTranslated(-0.5, -0.5, -0.5);
    const float light[4] = {0.3f, -0.5f, 1.0f, 0.0f};
    // Set after the rotations, so the light direction is given in the solid's own coordinates and
    // turns with it.
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE);
    prm.drawSolidGL();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    return gl.Pixels();
}

TEST_F(SolidsGlTest, CornerOrderDoesNotChangeTheLitPrism) {
    // The unit square from each corner, anticlockwise and clockwise.
    const std::array<double, 8> orders[] = {{0, 0, 1, 0, 1, 1, 0, 1},
                                            {1, 0, 1, 1, 0, 1, 0, 0},
                                            {0, 0, 0, 1, 1, 1, 1, 0},
                                            {1, 1, 1, 0, 0, 0, 0, 1}};
    std::vector<std::uint32_t> first;
    for (const auto& corners : orders) {
        Quad& q = quad(corners, 1.5);
        std::vector<std::uint32_t> picture = litPicture(gl, q);
        // The picture is already read back, so the solid can go before the next order is built.
        delete &q;
        // The first order gives the reference. The count of shades guards against an empty or
        // unlit picture, since two blank ones would also agree.
        if (first.empty()) {
            first = picture;
            std::set<std::uint32_t> shades(picture.begin(), picture.end());
            ASSERT_GE(shades.size(), 3u) << "expected the background and at least two lit faces";
            continue;
        }
        // Counts the differing pixels so that a mismatch gives one message per order, not one per
        // pixel. None may differ, as each order should produce the same prism.
        size_t differing = 0;
        for (size_t i = 0; i < picture.size(); ++i)
            differing += picture[i] != first[i];
        EXPECT_EQ(differing, 0u) << "corners starting " << corners[0] << ", " << corners[1] << " then "
                                 << corners[2] << ", " << corners[3];
    }
}

} // namespace
