// test_scenes.h - seeded scenes for the software Z-buffer's tests: models built straight into the model list
// (no file), and a soup of raw polygons for the rasteriser alone.
//
// Every builder is deterministic for its seed. The caller clears the model list (clearModel) afterwards.
#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "model/circ.h"
#include "model/color_names.h"
#include "model/model_list.h"
#include "model/prm.h"
#include "model/quad.h"
#include "zbuffer/rasterizer.h"

// Cross-check scene: circles and convex quadrilaterals in [-12, 12]^2 with heights in [1, 6] and colours far
// apart from each other and from the background. The bases do not overlap, so no two solids cut into each
// other (where two faces meet at a grazing angle, their line of intersection is too sensitive to the
// sampling to compare with another renderer). Returns the box the solids occupy.
inline void buildSeparateSolids(std::mt19937& rng, double boxMin[3], double boxMax[3]) {
    std::uniform_real_distribution<double> pos(-12, 12), size(1, 4), height(1, 6), angle(0, 6.283185307);
    std::uniform_int_distribution<int> count(6, 14);
    struct Disc {
        double x, y, r;
    };
    std::vector<Disc> taken; // bounding discs of the bases placed so far
    const int n = count(rng);
    for (int i = 0, attempts = 0; i < n && attempts < 500; ++attempts) {
        const Disc d{pos(rng), pos(rng), size(rng)};
        bool free = true;
        for (const Disc& t : taken)
            free = free && std::hypot(d.x - t.x, d.y - t.y) > d.r + t.r + 0.3;
        if (!free) continue;
        taken.push_back(d);
        Prm* p;
        if (rng() % 2) {
            Circ* c = new Circ(false);
            c->cx = d.x;
            c->cy = d.y;
            c->radius = d.r;
            p = c;
        } else {
            Quad* q = new Quad(false);
            const double a0 = angle(rng);
            for (int k = 0; k < 4; ++k) { // four points around the centre at increasing angles: convex
                const double a = a0 + k * 1.5707963 + (rng() % 100) * 0.004;
                const double r = d.r * (0.5 + 0.5 * (rng() % 100) / 100.0);
                q->setVertex(k, d.x + r * std::cos(a), d.y + r * std::sin(a));
            }
            p = q;
        }
        p->height = height(rng);
        // colour i: channels 40 + 64 * (digits of i + 1 in base 3), so any two differ by 64 in some channel
        const int code = ++i;
        p->color =
            ((40 + 64 * (code % 3)) << 16) | ((40 + 64 * (code / 3 % 3)) << 8) | (40 + 64 * (code / 9 % 3));
    }
    double xmin, xmax, ymin, ymax;
    modelBox(xmin, xmax, ymin, ymax);
    boxMin[0] = xmin;
    boxMin[1] = ymin;
    boxMin[2] = 0;
    boxMax[0] = xmax;
    boxMax[1] = ymax;
    boxMax[2] = 6;
}

// A crowded scene: count circles and quadrilaterals in [-10, 10]^2 that overlap and cut into each other,
// with any colour; quadrilaterals convex, concave or crossing themselves; heights from -2 to 8, some 0; now
// and then a copy of the previous solid in another colour (coincident faces: the later one wins).
inline void buildCrowdedSolids(std::mt19937& rng, int count) {
    std::uniform_real_distribution<double> pos(-10, 10), size(0.2, 5), height(-2, 8), corner(-4, 4);
    for (int i = 0; i < count; ++i) {
        const bool copy = i > 0 && rng() % 6 == 0;
        const long color = static_cast<long>(rng() & 0xFFFFFF);
        Prm* p;
        if (copy) {
            const Prm* last = modelHead->prev;
            if (last->kind == PRM_CIRCLE) {
                const Circ* from = static_cast<const Circ*>(last);
                Circ* c = new Circ(false);
                c->cx = from->cx;
                c->cy = from->cy;
                c->radius = from->radius;
                p = c;
            } else {
                const Quad* from = static_cast<const Quad*>(last);
                Quad* q = new Quad(false);
                for (int k = 0; k < 4; ++k)
                    q->setVertex(k, from->vtx[k][0], from->vtx[k][1]);
                p = q;
            }
            p->height = last->height;
        } else if (rng() % 2) {
            Circ* c = new Circ(false);
            c->cx = pos(rng);
            c->cy = pos(rng);
            c->radius = rng() % 10 == 0 ? 0.0 : size(rng);
            p = c;
        } else {
            Quad* q = new Quad(false);
            const double x = pos(rng), y = pos(rng);
            for (int k = 0; k < 4; ++k)
                q->setVertex(k, x + corner(rng), y + corner(rng));
            p = q;
        }
        if (!copy) p->height = rng() % 8 == 0 ? 0.0 : height(rng);
        p->color = color;
    }
}

// The layout of examples/generate-large.sh: count primitives on a square grid of 10-unit cells, circles and
// quadrilaterals in turn, in the generator's colours and heights. Returns the grid's side in cells.
inline int buildTown(int count) {
    static const char* const colors[15] = {
        "WHITE",     "GRAY",   "DARK_GRAY",   "RED",     "DARK_RED",     "GREEN", "DARK_GREEN", "BLUE",
        "DARK_BLUE", "YELLOW", "DARK_YELLOW", "MAGENTA", "DARK_MAGENTA", "CYAN",  "DARK_CYAN"};
    const int side = static_cast<int>(std::sqrt(static_cast<double>(count))) + 1;
    for (int i = 0; i < count; ++i) {
        const double x = (i % side) * 10, y = (i / side) * 10;
        Prm* p;
        if (i % 2 == 0) {
            Circ* c = new Circ(false);
            c->cx = x + 5;
            c->cy = y + 5;
            c->radius = 2 + (i % 7) * 0.4;
            p = c;
        } else {
            Quad* q = new Quad(false);
            const double corners[4][2] = {{x + 1, y + 1}, {x + 9, y + 2}, {x + 8, y + 9}, {x + 2, y + 8}};
            for (int k = 0; k < 4; ++k)
                q->setVertex(k, corners[k][0], corners[k][1]);
            p = q;
        }
        p->color = colorByName(colors[i % 15]);
        p->height = 1 + (static_cast<long long>(i) * 7919 % 100) * 0.25;
    }
    return side;
}

// Random polygons straight into the rasteriser (zbBeginPolygon ... zbEndPolygon): 3 to 14 vertices,
// concave or crossing themselves, some reaching out of the unit cube (dropped), some lying in one row, some
// sent twice (equal depth), depths from the near plane to the far one.
inline void drawPolygonSoup(std::mt19937& rng, int count) {
    std::uniform_real_distribution<double> coord(-1.08, 1.08), depth(-1, 1), wiggle(-0.3, 0.3);
    std::uniform_int_distribution<int> corners(3, 14);
    std::vector<double> v;
    for (int i = 0; i < count; ++i) {
        const bool again = i > 0 && rng() % 7 == 0;
        const long color = static_cast<long>(rng() & 0xFFFFFF);
        if (!again) {
            const int n = corners(rng);
            const bool flatRow = rng() % 10 == 0;
            const double cx = coord(rng) * 0.8, cy = coord(rng) * 0.8, z = depth(rng);
            v.clear();
            for (int k = 0; k < n; ++k) {
                v.push_back(cx + coord(rng) * 0.5);
                v.push_back(flatRow ? cy : cy + coord(rng) * 0.5);
                double vz = z + wiggle(rng);
                v.push_back(vz < -1 ? -1 : vz > 1 ? 1 : vz);
            }
        }
        zbBeginPolygon(color);
        for (std::size_t k = 0; k + 2 < v.size(); k += 3)
            zbAddVertex(v[k], v[k + 1], v[k + 2]);
        zbEndPolygon();
    }
}
