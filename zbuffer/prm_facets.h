// prm_facets.h - a primitive's facets for the snapshot drawn into a raster of the caller's (raster.h): the
// faceting of Circ::drawSolidZbuffer and Quad::drawSolidZbuffer, which draw into the snapshot's raster.
#pragma once

#include "zbuffer/raster.h"

class Prm;
class Circ;
class Quad;
struct ZbCornerSet;

void zbDrawCircFacets(ZbRaster& r, const Circ& c);
void zbDrawQuadFacets(ZbRaster& r, const Quad& q);
void zbDrawPrmFacets(ZbRaster& r, const Prm& p); // the one of its kind

// A flat quadrilateral's base (height 0) projected, its corners as they were given (corner set entries 0 to
// 3); whether it can show (facets.h).
constexpr int ZB_FLAT_QUAD_CORNERS[4] = {0, 1, 2, 3};
bool zbProjectFlatQuad(const ZbRaster& r, const Quad& q, ZbCornerSet& set);
