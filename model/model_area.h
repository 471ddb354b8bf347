// model_area.h - whether a model's bases cover any area of the plane z = 0.
//
// A circle of radius 0 or a quadrilateral whose corners coincide or lie on one line has a base of no area: it
// draws nothing seen from above (a line-shaped base of some height stands as a wall, seen edge on), and a
// model made only of such primitives opens to an empty view. The area of a quadrilateral is that of the two
// triangles it is cut into (quad_cut.h), so a bow-tie, whose halves turn opposite ways, has the area of both.
#pragma once

class Prm;

double prmBaseArea(const Prm& p); // the base's area, square units; 0 for no area (NaN counts as none)
bool modelHasArea();              // some primitive of the model has a base of area above 0
