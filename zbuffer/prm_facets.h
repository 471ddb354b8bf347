// prm_facets.h - a primitive's facets for the snapshot drawn into a raster of the caller's (raster.h): the
// faceting of Circ::drawSolidZbuffer and Quad::drawSolidZbuffer, which draw into the snapshot's raster.
#pragma once

#include "zbuffer/raster.h"

class Prm;
class Circ;
class Quad;

void zbDrawCircFacets(ZbRaster& r, const Circ& c);
void zbDrawQuadFacets(ZbRaster& r, const Quad& q);
void zbDrawPrmFacets(ZbRaster& r, const Prm& p); // the one of its kind
