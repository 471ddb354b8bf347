// view_facets.h - the primitives' facets for the OpenGL view's software picture (software_scene.h): the
// solids as the OpenGL view shows them, drawn into a raster under the OpenGL view's rules (face_view.h).
//
// A circle gets fewer sides the smaller it is on the screen (every second, fourth or eighth rim point of a
// circle a little larger, so that the polygon keeps the area of the 32-sided one), its discs are one polygon
// each, and its sides are lit as OpenGL lights and blends them, a wide side cut into strips. Where hidden
// faces are culled, those of a solid standing on its base (height above 0; a quadrilateral's base convex)
// and wholly inside the view volume are left out.
#pragma once

#include "zbuffer/raster.h"

class Prm;

void drawPrmViewFacets(ZbRaster& r, const Prm& p);
