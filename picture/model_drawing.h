// model_drawing.h - the whole model drawn by the software renderer into a raster (raster.h), for the
// snapshot's picture, the headless picture and the OpenGL view's picture of a large model alike.
#pragma once

#include "zbuffer/raster.h"

class Prm;

// The grey background of a picture of the model (191, 191, 191): the OpenGL view's 0.75 as OpenGL rounds it.
constexpr long PICTURE_BACKGROUND = 0xBFBFBF;

// How a primitive's facets are drawn into a raster: the snapshot's faceting (zbDrawPrmFacets, prm_facets.h)
// or the OpenGL view's.
using PrmFaceting = void (*)(ZbRaster& r, const Prm& p);

// How far from its centre a circle's rim reaches, in radii, under either faceting: the OpenGL view's circles
// of fewer sides are widened to keep the area of 32 (view_facets.h), by at most 1.2493 for 4.
constexpr double PRM_WIDEST_RIM = 1.25;
// A box that holds every corner of the primitive's facets under either faceting: its base's bounds (a
// circle's widened to PRM_WIDEST_RIM), from z = 0 to its height. Not a finite box where the primitive is not.
void prmFacetBox(const Prm& p, double lo[3], double hi[3]);

// Whether a primitive whose facet box cannot show in the raster (box_reach.h) is passed over without being
// faceted; on unless a test compares the pictures without it.
extern bool skipUnseenSolids;

// The facets of every primitive the raster's view volume may reach (model_cells.h) but leftOut's (null:
// none), from modelHead to the back of the list (backToFront: the other way), through zbDrawChunked
// (batch.h): a large model's facets are gathered and scanned on up to threads threads. Since an equal
// depth lets the later facet win, back to front keeps the earlier primitive where two lie at the same depth,
// as OpenGL's less-than depth test does. A primitive whose facet box cannot show is passed over (nothing of it
// would be drawn), unless a polygon observer watches. False when the primitives in view cannot be listed
// (nothing is then drawn) or facets were lost on the way (batch.h), for want of memory.
bool drawModelZbuffer(ZbRaster& r, PrmFaceting faceting, const Prm* leftOut, bool backToFront, int threads);
// Whether the last picture drew some of its cells by rays (cell_rays.h), as only a coarse one does; a
// coarse picture without them is the still picture of the same view, pixel for pixel.
bool raysDrawnLast();
// The snapshot's faceting into the snapshot's raster.
bool drawModelZbuffer(const Prm* leftOut, bool backToFront, int threads);
