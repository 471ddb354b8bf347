// polygon_scan.h - scan conversion of one polygon whose vertices are already raster columns, rows and
// depths (internal to the rasteriser: zbEndPolygon and the batches draw through it).
//
// The rules are the rasteriser's (rasterizer.cpp tells them): edges are half-open in rows, crossings are
// paired even-odd after a sort by column, a span leaves its left crossing's pixel out, an equal depth wins.
// A scan may be limited to a band of rows: the edges are still stepped from the polygon's top row, so every
// row of the band sees exactly the crossings a whole scan gives it, and a picture drawn band by band (each
// band taking every polygon in order) equals the one drawn whole.
//
// Pixels go either through the active 2D canvas (c2dPixel and c2dLine, in the order a whole scan makes
// them, which tests observe) or straight into an image, which is how several threads can draw bands at once.
#pragma once

#include <cstdint>

#include "zbuffer/raster_types.h"

// Sorts crossings lo .. hi by ascending column (a quicksort whose order of equal columns the scan relies on).
void zbSortCrossings(Crossing* crossings, int lo, int hi);

// Scans the polygon on rows rowLo .. rowHi in the colour color (packed 0x00RRGGBB). edges and crossings
// have room for n + 1 entries.
void zbScanPolygon(const ZbRasterVertex* v, int n, long color, int rowLo, int rowHi, EdgeRecord* edges,
                   Crossing* crossings, const ZbScanTarget& target);

// Fills one span, columns left.x + 1 .. right.x of row y (left.x < right.x), in the colour color.
void zbScanSpan(const ZbScanTarget& target, long color, int y, const Crossing& left, const Crossing& right);
