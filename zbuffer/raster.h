// raster.h - one picture's raster: everything the software renderer draws a picture by and into, held as one
// value that the picture owns and passes down to every call.
//
// A raster holds the projection (prjMatrix's matrix, the size in pixels, the vertices' subpixel bits), the
// rules its faces follow (face_view.h) and the snapshot's light (shading.h), its depth buffer with what the
// scans know of it (depth_tiles.h), the picture it writes (a 2D canvas), and the polygon being built by
// zbBeginPolygon, zbAddVertex and zbEndPolygon with the rasteriser's edge table and crossing array.
//
// Each picture keeps its own: the snapshot window the snapshot's raster (zbSnapshotRaster), whose parts are
// the module-level names prjMatrix, prjWidth, prjHeight, prjSubpixelBits, zbLight, zbDepthBuffer,
// zbVertices ...; the OpenGL view's software picture and the headless picture one each of their own. Two
// pictures never share a depth buffer or a size, so what one of them does cannot leave the other's wrong.
//
// A raster is used by one drawing at a time, on the thread that owns it; inside a drawing helper threads may
// scan into its depth buffer and picture (batch.h), and reads its projection and rules. A raster is not
// copied; its buffers are released with it (after the drawing that used it has ended).
#pragma once

#include <cstdint>

#include "zbuffer/depth_tiles.h"
#include "zbuffer/raster_types.h"

struct Canvas2D;

// The lighting of the OpenGL view's rules (face_view.h).
struct ZbViewLighting {
    double ambient; // the light model's ambient plus the light's, for a colour-tracking material
    double diffuse; // the light's diffuse
};

// What the rules in force ask, read at every facet.
struct ZbRuleFlags {
    bool view;   // the OpenGL view's rules are in force
    bool clip;   // a face reaching outside the view volume is clipped, not dropped
    bool cull;   // zbFaceHidden may be asked
    bool coarse; // a frame drawn while the view moves: small cells drawn by rays (cell_rays.h)
};

// What the OpenGL view's rules work out once for a camera (face_view.cpp).
struct ZbViewRules {
    ZbViewLighting lighting{0.0, 0.0};
    double light[3] = {0.0, 0.0, 0.0};    // the eye's +z in world coordinates, not normalised
    double inverse[9] = {};               // R^-1, row by row: a normal n is R^-T n in eye space
    double eye[4] = {0.0, 0.0, 0.0, 1.0}; // homogeneous: a point (w = 1) or a direction (w = 0)
    double mirror = 1.0;                  // -1 when the model-view mirrors
    double upFacing = 0.0;                // how the normal (0, 0, 1) faces the eye (face_view.cpp)
    // for zbProjectedRadius: the lengths of the matrix's rows 0, 1 and 3 (x, y, z parts), pixels per NDC unit
    double along[2] = {0.0, 0.0}, depth = 0.0, pixelsPerUnit[2] = {0.0, 0.0};
};

struct ZbRaster {
    ZbRaster() = default;
    ~ZbRaster(); // releases the buffers
    ZbRaster(const ZbRaster&) = delete;
    ZbRaster& operator=(const ZbRaster&) = delete;

    // ---- Projection (projection.h)
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; // row by row: (r, c) at 4 r + c
    int width = 100, height = 100;                                        // pixels
    int subpixelBits = 0; // fraction bits of a vertex's column and row

    // ---- Rules (face_view.h) and the snapshot's light (shading.h)
    ZbRuleFlags flags{false, false, false, false};
    ZbViewRules view;
    double light[3] = {0.0, 0.0, 0.0};

    // ---- Depth buffer (depth_buffer.h)
    std::uint32_t* depth = nullptr; // depthWidth x depthHeight, row by row from the bottom; null: none
    int depthWidth = 0, depthHeight = 0;
    // The scanning threads read the tiles at every polygon while the drawing's thread writes the polygon
    // being built at every vertex: each has cache lines of its own, or they would pass between processors.
    alignas(64) DepthTiles tiles;

    // ---- The picture: the canvas its pixels go to; null: the active 2D canvas (canvas2d.h)
    alignas(64) Canvas2D* canvas = nullptr;

    // ---- The polygon being built, and the rasteriser's arrays (rasterizer.h)
    double* vertices = nullptr; // x y z per vertex (NDC)
    int vertexCount = 0;
    int vertexCapacity = 0;
    long pixelColor = 0;
    bool polygonIncomplete = false; // a vertex was lost because the vertex list could not grow
    EdgeRecord* edges = nullptr;    // shares edgeCapacity with crossings and rasterVertices
    Crossing* crossings = nullptr;
    ZbRasterVertex* rasterVertices = nullptr;
    int edgeCapacity = 0;
};

// The snapshot's raster: the one the module-level names of the projection pipeline and the rasteriser are
// parts of, and the one every call without a raster draws into.
extern ZbRaster zbSnapshotRasterValue; // through zbSnapshotRaster
inline ZbRaster& zbSnapshotRaster() {
    return zbSnapshotRasterValue;
}
