// rasterizer.h - the snapshot's hidden-surface renderer: an edge-table scan-line polygon filler with a
// per-pixel 32-bit depth test against a software depth buffer.
//
// Polygons arrive one at a time, flat-coloured, with vertices already in normalised device coordinates
// (prjTransformPoint): zbBeginPolygon, one zbAddVertex per vertex in boundary order, zbEndPolygon. A polygon
// with any coordinate outside [-1, 1] (or not a finite number) is dropped whole; otherwise it is filled by
// even-odd pairing of its scan-line crossings, and each run of visible pixels on a row is written to the
// active 2D canvas (canvas2d.h) as one pixel or one horizontal line. Convex and concave polygons alike.
//
// Inside a batch (batch.h) zbEndPolygon queues the polygon instead, and the batch's end draws it: the
// picture and the depth buffer come out the same.
//
// Every call takes the raster it draws into (raster.h); the forms without one draw into the snapshot's, whose
// parts the module-level names below are.
//
// Lifecycle: set the raster's width and height, then zbInit; polygons; zbInit again for a new raster size.
// The edge table and the crossing array only grow and are kept between polygons and between pictures.
#pragma once

#include <cstdint>

#include "zbuffer/depth_buffer.h"
#include "zbuffer/polygon_observer.h"
#include "zbuffer/polygon_scan.h"
#include "zbuffer/raster_types.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// ---- Module state: the snapshot's raster's ----------------------------------------------------------------
extern double*& zbVertices; // current polygon, x y z per vertex (NDC)
extern int& zbVertexCount;
extern int& zbVertexCapacity;    // 10 after zbInit; doubles when a vertex is added to a full list
extern long& zbPixelColor;       // colour of the current polygon (0x00RRGGBB)
extern EdgeRecord*& zbEdgeTable; // shares zbEdgeCapacity with zbCrossings
extern Crossing*& zbCrossings;
extern int& zbEdgeCapacity; // vertex count of the largest polygon drawn; 0 before the first

// ---- Polygons ---------------------------------------------------------------------------------------------
// zbInit releases the raster's previous buffers and allocates a zeroed depth buffer for its width x height
// and an empty vertex list of capacity 10. Returns 1, or 0 when a size is not positive, the pixel count does
// not fit an int, or an allocation fails; then no depth buffer exists and the polygon calls do nothing.
int zbInit(ZbRaster& r);
void zbBeginPolygon(ZbRaster& r, long color); // new polygon; also the canvas's foreground colour
inline void zbAddVertex(ZbRaster& r, double x, double y, double z); // appends an NDC vertex
void zbEndPolygon(ZbRaster& r);                                     // clip test, then scan conversion

// The same on the snapshot's raster.
int zbInit();
void zbBeginPolygon(long color);
inline void zbAddVertex(double x, double y, double z);
void zbEndPolygon();

// ---- The steps of zbEndPolygon, for tests (the snapshot's raster) -----------------------------------------
void zbScanConvert(); // fills the current polygon at once (no clip test)
void zbFillSpan(int y, const Crossing& left, const Crossing& right); // columns left.x + 1 .. right.x

// ---- Inline body: runs once per vertex ----------------------------------------------------------------------
// The list has room while vertexCount < vertexCapacity, and a capacity only while a depth buffer exists;
// otherwise zbAddVertexGrowing grows the list (or, without a depth buffer, does nothing).
void zbAddVertexGrowing(ZbRaster& r, double x, double y, double z);
inline void zbAddVertex(ZbRaster& r, double x, double y, double z) {
    if (r.vertexCount >= r.vertexCapacity) {
        zbAddVertexGrowing(r, x, y, z);
        return;
    }
    double* v = r.vertices + 3 * r.vertexCount++;
#if defined(__SSE2__)
    _mm_storeu_pd(v, _mm_set_pd(y, x)); // x and y in one write, as the clip test reads them
#else
    v[0] = x;
    v[1] = y;
#endif
    v[2] = z;
}
inline void zbAddVertex(double x, double y, double z) {
    zbAddVertex(zbSnapshotRaster(), x, y, z);
}
