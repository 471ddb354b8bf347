// shading.h - flat shading of the snapshot's facets: a face seen head-on keeps its colour, one seen edge-on
// gets half of it.
//
// The brightness of a facet is k = 0.5 + 0.5 * |n . zbLight|, clamped to [0, 1]; each colour byte is scaled
// by k and truncated toward zero. Facet normals need not point outwards or be of unit length.
#pragma once

extern double zbLight[3]; // light direction: the viewing direction, set before each snapshot redraw

long zbShade(const double normal[3], long color); // packed 0x00RRGGBB in and out
