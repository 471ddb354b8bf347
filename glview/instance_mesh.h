// instance_mesh.h - the mesh every instance of the model's solids walks (instance_program.h): the triangles of
// a circle's solid, then the twelve of a quadrilateral's prism.
//
// Each vertex says which part it belongs to, what a circle makes of it (a rim point, at the bottom or the
// top, with which normal) and what a quadrilateral makes of it (a prism corner and face). The triangles are
// cut as the fixed pipeline's display lists cut them: fans hung from rim point P0, quadrilaterals into
// corners 0 1 3 and 1 2 3.
#pragma once

#include <GL/gl.h>

#include <vector>

struct MeshVertex {
    float circle[4];     // rim index, on top, normal kind (0 down, 1 up, 2 radial), part (0 circle, 1 quad)
    float quad[4];       // prism corner, face, used by a prism, used by a flat quadrilateral
    double direction[2]; // cos t_k and sin t_k of the rim point
};

// The triangles as indices into the distinct vertices, so that a vertex shared by several triangles is worked
// out once per primitive.
struct InstanceMesh {
    std::vector<MeshVertex> vertices;
    std::vector<GLushort> indices; // INSTANCE_MESH_VERTICES of them, three to a triangle
};

InstanceMesh makeInstanceMesh();
