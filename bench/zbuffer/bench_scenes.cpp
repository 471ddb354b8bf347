// bench_scenes.cpp - seeded scenes of extruded circles and quadrilaterals (see bench_scenes.h).
#include "bench/zbuffer/bench_scenes.h"

#include <cmath>
#include <random>

#include "model/circ.h"
#include "model/quad.h"
#include "zbuffer/projection.h"
#include "zbuffer/shading.h"

namespace {

// Builds repeatable test scenes by drawing sizes, places and colours from a generator with a fixed
// seed and cutting each solid into flat facets. A scene function first fits a camera and loads it,
// because that sets the light against which addFacet shades; only then may solids be added. With
// makeModel set, each solid is also created as a model primitive with its unshaded colour. The
// order of random draws is part of the scene: an extra or moved draw changes the solids that
// follow.
constexpr int kSegments = 32;
// One 32nd of a full turn in radians, so it must change together with kSegments.
constexpr double kStep = 0.196349540875;

// Shades the colour once for the whole facet from the given unit normal. For a triangle the fourth
// vertex of the Facet stays unset, so readers must stop at count.
void addFacet(BenchScene& s, long color, const double normal[3], int count, const double (*v)[3]) {
    Facet f;
    f.color = zbShade(normal, color);
    f.count = count;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k)
            f.v[i][k] = v[i][k];
    s.facets.push_back(f);
}

void addCylinder(BenchScene& s, double cx, double cy, double r, double h, long color) {
    if (s.makeModel) {
        Circ* c = new Circ(false);
        c->cx = cx;
        c->cy = cy;
        c->radius = r;
        c->height = h;
        c->color = color;
    }
    // One extra slot repeats the first rim point, so that segment k can use k + 1 without
    // wrapping. Copying it, rather than computing it from the summed angle, closes the rim
    // exactly.
    double px[kSegments + 1], py[kSegments + 1];
    double a = 0;
    for (int k = 0; k < kSegments; ++k, a += kStep) {
        px[k] = cx + r * std::cos(a);
        py[k] = cy + r * std::sin(a);
    }
    px[kSegments] = px[0];
    py[kSegments] = py[0];
    const double down[3] = {0, 0, -1}, up[3] = {0, 0, 1};
    // Both caps list centre, k + 1, k, so the winding does not tell bottom from top; the normal
    // passed in does.
    for (int k = 0; k < kSegments; ++k) {
        const double t[3][3] = {{cx, cy, 0}, {px[k + 1], py[k + 1], 0}, {px[k], py[k], 0}};
        addFacet(s, color, down, 3, t);
    }
    for (int k = 0; k < kSegments; ++k) {
        const double t[3][3] = {{cx, cy, h}, {px[k + 1], py[k + 1], h}, {px[k], py[k], h}};
        addFacet(s, color, up, 3, t);
    }
    for (int k = 0; k < kSegments; ++k) {
        // The outward normal points from the axis to the middle of the rim edge. The radius must
        // not be zero, or len would be zero in the divisions below.
        double n[3] = {(px[k] + px[k + 1]) / 2 - cx, (py[k] + py[k + 1]) / 2 - cy, 0};
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1]);
        n[0] /= len;
        n[1] /= len;
        const double q[4][3] = {
            {px[k], py[k], h}, {px[k], py[k], 0}, {px[k + 1], py[k + 1], 0}, {px[k + 1], py[k + 1], h}};
        addFacet(s, color, n, 4, q);
    }
}

// Takes the cross product of the diagonals, which points to the side from which the corners run
// anticlockwise. For the unit square (0,0), (1,0), (1,1), (0,1) the diagonals (1,1,0) and (-1,1,0)
// give (0,0,2), scaled to (0,0,1). If the product is zero, n stays zero.
void quadNormalOf(const double (*p)[3], double n[3]) {
    const double a[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    const double b[3] = {p[3][0] - p[1][0], p[3][1] - p[1][1], p[3][2] - p[1][2]};
    n[0] = a[1] * b[2] - a[2] * b[1];
    n[1] = a[2] * b[0] - a[0] * b[2];
    n[2] = a[0] * b[1] - a[1] * b[0];
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (len != 0)
        for (int k = 0; k < 3; ++k)
            n[k] /= len;
}

// A prism on an anticlockwise convex quadrilateral (x[i], y[i]).
void addPrism(BenchScene& s, const double x[4], const double y[4], double h, long color) {
    if (s.makeModel) {
        Quad* q = new Quad(false);
        for (int i = 0; i < 4; ++i)
            q->setVertex(i, x[i], y[i]);
        q->height = h;
        q->color = color;
    }
    // The bottom corners are stored in reverse, so c[1] lies below c[7], not below c[5]. The faces
    // table relies on this pairing for its side faces.
    const int bottomOrder[4] = {0, 3, 2, 1};
    double c[8][3];
    for (int i = 0; i < 4; ++i) {
        c[i][0] = x[bottomOrder[i]];
        c[i][1] = y[bottomOrder[i]];
        c[i][2] = 0;
        c[4 + i][0] = x[i];
        c[4 + i][1] = y[i];
        c[4 + i][2] = h;
    }
    const int faces[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 1},
                             {1, 7, 6, 2}, {2, 6, 5, 3}, {3, 5, 4, 0}};
    for (int f = 0; f < 6; ++f) {
        double q[4][3];
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k)
                q[i][k] = c[faces[f][i]][k];
        // The caps get their normals directly; the sides take theirs from the corner order, which
        // the table keeps anticlockwise from outside.
        double n[3] = {0, 0, f == 0 ? -1.0 : 1.0};
        if (f >= 2) quadNormalOf(q, n);
        addFacet(s, color, n, 4, q);
    }
}

// A perspective camera looking down at 45 degrees onto the square [0, size]^2, seeing all of it.
BenchCamera obliqueCamera(double size, double maxHeight, int width, int height) {
    BenchCamera cam{};
    const double c[3] = {size / 2, size / 2, maxHeight / 2};
    // Half the diagonal of the box, hence a sphere around the whole scene. For size 100 and height
    // 40 it is about 73.5, which gives a distance of about 236 and near and far planes at about
    // 148 and 325.
    const double radius = std::sqrt(size * size / 2 + maxHeight * maxHeight / 4);
    const double fovy = 40 * M_PI / 180, aspect = double(width) / height;
    const double dist = 1.1 * radius / std::sin(fovy / 2);
    const double dir[3] = {0, -std::sqrt(0.5), -std::sqrt(0.5)}; // towards +y and down
    for (int k = 0; k < 3; ++k) {
        cam.centre[k] = c[k];
        cam.eye[k] = c[k] - dist * dir[k];
    }
    cam.up[0] = 0;
    cam.up[1] = 0;
    cam.up[2] = 1;
    cam.nearDist = dist - 1.2 * radius;
    cam.farDist = dist + 1.2 * radius;
    cam.top = cam.nearDist * std::tan(fovy / 2);
    cam.bottom = -cam.top;
    cam.right = cam.top * aspect;
    cam.left = -cam.right;
    return cam;
}

// Keeps the low 24 bits, a colour packed as 0xRRGGBB.
long randomColor(std::mt19937& rng) {
    return static_cast<long>(rng() & 0xFFFFFF);
}

} // namespace

// The light runs along the line of sight, from the eye to the centre, scaled to unit length. If
// the two points coincide it stays zero instead of being divided by zero.
void loadBenchCamera(const BenchCamera& c) {
    double light[3] = {c.centre[0] - c.eye[0], c.centre[1] - c.eye[1], c.centre[2] - c.eye[2]};
    const double len = std::sqrt(light[0] * light[0] + light[1] * light[1] + light[2] * light[2]);
    for (int k = 0; k < 3; ++k)
        zbLight[k] = len != 0 ? light[k] / len : light[k];
    prjLoadIdentity();
    prjLookAt(c.eye[0], c.eye[1], c.eye[2], c.centre[0], c.centre[1], c.centre[2], c.up[0], c.up[1], c.up[2]);
    prjPerspective(c.nearDist, c.nearDist, c.farDist);
    prjParallel(c.left, c.right, c.bottom, c.top, c.nearDist, c.farDist);
}

BenchScene overlappingSolids(int width, int height, bool makeModel) {
    BenchScene s;
    s.makeModel = makeModel;
    const double size = 100;
    s.camera = obliqueCamera(size, 40, width, height);
    loadBenchCamera(s.camera);
    std::mt19937 rng(2026);
    std::uniform_real_distribution<double> pos(15, 85), radius(6, 15), h(5, 40), side(8, 25),
        angle(0, M_PI / 2);
    for (int i = 0; i < 100; ++i) {
        // The height is drawn here so that the call below holds a single draw; the order in which
        // arguments are evaluated is not fixed.
        const double cx = pos(rng), cy = pos(rng), r = radius(rng), height = h(rng);
        addCylinder(s, cx, cy, r, height, randomColor(rng));
    }
    for (int i = 0; i < 100; ++i) {
        const double cx = pos(rng), cy = pos(rng), a = angle(rng), w = side(rng), d = side(rng);
        double x[4], y[4];
        // Corner offsets in anticlockwise order, as addPrism requires; the rotation by a below
        // keeps that order.
        const double u[4] = {-w, w, w, -w}, v[4] = {-d, -d, d, d};
        for (int k = 0; k < 4; ++k) {
            x[k] = cx + u[k] / 2 * std::cos(a) - v[k] / 2 * std::sin(a);
            y[k] = cy + u[k] / 2 * std::sin(a) + v[k] / 2 * std::cos(a);
        }
        const double height = h(rng);
        addPrism(s, x, y, height, randomColor(rng));
    }
    return s;
}

BenchScene manyCylinders(int width, int height, bool makeModel) {
    BenchScene s;
    s.makeModel = makeModel;
    const double size = 100;
    s.camera = obliqueCamera(size, 4, width, height);
    loadBenchCamera(s.camera);
    std::mt19937 rng(2027);
    std::uniform_real_distribution<double> jitter(-0.1, 0.1), radius(0.2, 0.45), h(0.5, 4);
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j) {
            // One cylinder per unit cell. An offset of 0.1 with a radius of 0.45 can reach 0.05
            // into the next cell, so neighbours may slightly overlap.
            const double cx = i + 0.5 + jitter(rng), cy = j + 0.5 + jitter(rng), r = radius(rng),
                         height = h(rng);
            addCylinder(s, cx, cy, r, height, randomColor(rng));
        }
    return s;
}
