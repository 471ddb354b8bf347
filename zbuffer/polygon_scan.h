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
// them, which tests observe) or straight into an image, which is how two threads can draw two bands at once.
#pragma once

#include <cstdint>

#include "zbuffer/rasterizer.h"

class DepthTiles;

// A vertex mapped by prjToRaster.
struct ZbRasterVertex {
    std::int32_t px, py; // column and row, clamped to the raster
    std::uint32_t depth; // larger is nearer
};

// Where a polygon's pixels go.
struct ZbScanTarget {
    std::uint32_t* depth; // depth buffer, width x height, row by row from the bottom row
    int width, height;
    std::uint32_t* image; // the picture, imageWidth x imageHeight, written directly; null: through the canvas
    int imageWidth, imageHeight;
    DepthTiles* tiles = nullptr; // told of every pixel written; null: none
};

// The rasteriser's depth buffer as a target drawn on through the canvas; depth is null while no depth
// buffer fits the raster (prjWidth x prjHeight).
ZbScanTarget zbBufferTarget();

// Whether a polygon through these raster vertices can write a pixel at all: not when all of them lie in
// one row (every edge is horizontal) or in one column (every crossing of a row has the same column, so no
// pair spans a pixel).
bool zbMayCover(const ZbRasterVertex* v, int n);

// Fills table with the polygon's non-horizontal edges; returns their count and the overall row range.
int zbEdgesOf(const ZbRasterVertex* v, int n, EdgeRecord* table, int* ymin, int* ymax);

// Scans the polygon on rows rowLo .. rowHi in the colour color (packed 0x00RRGGBB). edges and crossings
// have room for n + 1 entries.
void zbScanPolygon(const ZbRasterVertex* v, int n, long color, int rowLo, int rowHi, EdgeRecord* edges,
                   Crossing* crossings, const ZbScanTarget& target);

// Advances the edges active on row y and appends their crossings; finished edges leave the table (count
// drops). Returns the crossing count.
int zbStepEdges(EdgeRecord* edges, int& count, Crossing* out, int y);

// Fills one span, columns left.x + 1 .. right.x of row y (left.x < right.x), in the colour color.
void zbScanSpan(const ZbScanTarget& target, long color, int y, const Crossing& left, const Crossing& right);
