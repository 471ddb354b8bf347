// bench_scenes.h - the benchmark scenes as lists of flat-shaded facets in world coordinates, and the camera
// that sees them whole.
//
// Facets are emitted in the snapshot's own order for each solid: a cylinder as 32 bottom triangles, 32 top
// triangles and 32 side quadrilaterals; a prism as bottom, top and four sides. Colours are already shaded
// with zbShade for the scene's camera.
#pragma once

#include <vector>

struct Facet {
    long color;
    int count;      // 3 or 4 vertices
    double v[4][3]; // world coordinates, in boundary order
};

struct BenchCamera {
    double eye[3], centre[3], up[3];
    double left, right, bottom, top, nearDist, farDist; // perspective frustum on the near plane
};

struct BenchScene {
    BenchCamera camera;
    std::vector<Facet> facets;
    bool makeModel = false; // also build the solids as Circ and Quad primitives in the model list
};

// Scene (b): 100 cylinders and 100 prisms, large and overlapping in depth; scene (c): 10,000 small cylinders.
// With makeModel the model list gets the same solids (the caller clears it with clearModel).
BenchScene overlappingSolids(int width, int height, bool makeModel = false);
BenchScene manyCylinders(int width, int height, bool makeModel = false);

// Sets prjMatrix and zbLight for the camera, as the snapshot does.
void loadBenchCamera(const BenchCamera& camera);
