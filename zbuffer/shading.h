// shading.h - flat shading of the snapshot's facets: a face seen head-on keeps its colour, one seen edge-on
// gets half of it.
//
// The brightness of a facet is k = 0.5 + 0.5 * |n . L|, L the raster's light (zbLight for the snapshot's), clamped to [0, 1]; each colour byte is scaled
// by k and truncated toward zero. Facet normals need not point outwards or be of unit length.
#pragma once

#include "zbuffer/raster.h"

extern double (&zbLight)[3]; // the snapshot raster's light: the viewing direction, set before each redraw

long zbShade(const ZbRaster& r, const double normal[3], long color); // with r's light; packed 0x00RRGGBB
long zbShade(const double normal[3], long color);                    // with zbLight
