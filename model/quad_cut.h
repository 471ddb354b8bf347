// quad_cut.h - a quadrilateral's base cut into two triangles: the one rule by which everything that draws a
// quadrilateral as triangles (OpenGL solids, exported meshes) shows the shape the model file describes,
// whether it is convex or not.
//
// The outline runs through corners 0, 1, 2, 3 and back to 0; it need not be convex and may cross itself:
//   - a simple outline (convex or concave) is cut along a diagonal that lies inside it: from corner 0 to
//     corner 2 unless that one runs outside (a concave outline whose inward-pointing corner is 1 or 3), then
//     from corner 1 to corner 3;
//   - a self-crossing outline (a bow-tie: side 0 crosses side 2, or side 1 crosses side 3) is two triangles
//     that meet at the point where the two sides cross, the fifth point of the cut;
//   - a degenerate outline (corners that coincide, lie on one line, or touch another side) is cut by the
//     same rule as a simple one; its triangles may have no area. For finite corners within +-1e15 (the
//     model's limit) every point of the cut is finite.
// These are the regions the crossing-number test (Quad::isInside) and the software renderer's scan fill
// find inside.
//
// Both triangles run anticlockwise seen from +z, so they face up. The outline's edges are listed with the
// inside on their left (their outward normal is (dy, -dx)): the four sides of a simple outline, turned
// round when the corners run clockwise; or, for a self-crossing one, the six pieces of its sides from a
// corner to the crossing point or to the next corner. A simple outline's cut diagonal is no outline edge.
#pragma once

struct QuadCut {
    double point[5][2]; // corners 0 to 3, then (index 4) the crossing point of a self-crossing outline
    int pointCount;     // 4, or 5 for a self-crossing outline
    int triangle[2][3]; // the two triangles, as indices into point, each anticlockwise seen from +z
    int edge[6][2];     // the outline's edges (from, to) as indices into point, the inside on their left
    int edgeCount;      // 4, or 6 for a self-crossing outline
};

// Cuts the outline through corner[0] ... corner[3] (x, y each) into triangles.
void cutQuad(const double corner[4][2], QuadCut& cut);

// The diagonal a simple outline's cut runs along: 0 (corner 0 to corner 2) or 1 (corner 1 to corner 3); -1 for
// a self-crossing one.
int quadCutDiagonal(const QuadCut& cut);
// Whether the outline turns the same way, strictly, at every corner: convex, no corner straight. Any
// diagonal then cuts it as the rule does.
bool quadConvex(const double corner[4][2]);
