// quad_geometry.h - the faces of a quadrilateral's prism, shared by the OpenGL solids and the software
// renderer's facets.
#pragma once

class Quad;

// n = (p1 - p0) x (p2 - p0) + (p2 - p0) x (p3 - p0) of four points in space, the cross product of the
// diagonals: twice the quadrilateral's vector area, pointing the way its corners turn.
void quadAreaVector(const double p0[3], const double p1[3], const double p2[3], const double p3[3],
                    double n[3]);
// The same made a unit normal; the zero vector stays zero. In the plane z = 0 it is (0, 0, 1) for corners
// running anticlockwise seen from +z and (0, 0, -1) for clockwise ones.
void quadNormal(const double p0[3], const double p1[3], const double p2[3], const double p3[3], double n[3]);

// The prism's eight corners (x, y, z): 0 to 3 the bottom ring at z = 0, clockwise seen from +z, and 4 to 7
// the top ring at z = height, anticlockwise, so both faces look outwards. Corners 0 and 4 are always the
// quadrilateral's corner 0; 5 stands above 3, 6 above 2 and 7 above 1.
void quadPrism(const Quad& q, double corners[8][3]);

// The prism's six faces as indices into its corners, each looking outwards: bottom, top, then the four sides.
constexpr int QUAD_PRISM_FACES[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 1},
                                        {1, 7, 6, 2}, {2, 6, 5, 3}, {3, 5, 4, 0}};
