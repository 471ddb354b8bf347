// raster_types.h - the values the rasteriser's parts hand each other: a polygon's vertices on the raster,
// its edges and their crossings of a row while it is scanned, the scratch a scanning thread keeps, and
// where the pixels go.
#pragma once

#include <cstdint>
#include <vector>

class DepthTiles;

// A vertex mapped onto the raster (projection.h): its column and row (whole pixels, or in fractions of a
// pixel while the raster's subpixel bits are above 0), clamped to the raster, and its depth (larger is nearer).
struct ZbRasterVertex {
    std::int32_t px, py;
    std::uint32_t depth;
};

// One non-horizontal polygon edge, walked from its upper end down.
struct EdgeRecord {
    std::int32_t ymax; // upper raster row (excluded from the edge's rows)
    std::int32_t ymin; // lower raster row (included)
    double x;          // raster column; starts at the column of the upper end
    double dxdy;       // column change per row
    double z;          // depth; starts at the depth of the upper end
    double dzdy;       // depth change per row
};

// Where an edge crosses the current row.
struct Crossing {
    std::int32_t x; // column, truncated toward zero
    double z;       // depth
};

// Edge table and crossings of one scanning thread, kept between pictures.
struct ZbScanScratch {
    std::vector<EdgeRecord> edges;
    std::vector<Crossing> crossings;
};

// Where a polygon's pixels go.
struct ZbScanTarget {
    std::uint32_t* depth; // depth buffer, width x height, row by row from the bottom row
    int width, height;
    std::uint32_t* image; // the picture, imageWidth x imageHeight, written directly; null: through the canvas
    int imageWidth, imageHeight;
    DepthTiles* tiles = nullptr; // told of every pixel written; null: none
    int subpixelBits = 0;        // fraction bits of the vertices' columns and rows
};
