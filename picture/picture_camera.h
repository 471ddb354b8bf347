// picture_camera.h - a camera for the software renderer: where it looks from, what it looks at, and its
// view volume; and how it sets up the projection pipeline and the light.
//
// The set-up is the snapshot's: the light is the viewing direction (centre - eye, unit unless it is 0), and
// the pipeline is prjLoadIdentity, prjLookAt, prjPerspective (near, near, far) for a perspective camera
// only, then prjParallel with the view window. Distances are positive, along the viewing direction.
#pragma once

struct SnapshotCamera {
    double eye[3];
    double centre[3];
    double up[3];
    bool perspective;                // false: parallel projection
    double left, right, bottom, top; // view window (on the near plane for a perspective camera)
    double nearDist, farDist;        // clipping distances from the eye
};

#include "zbuffer/raster.h"

void loadSnapshotCamera(ZbRaster& r, const SnapshotCamera& camera); // sets the raster's matrix and light
void loadSnapshotCamera(const SnapshotCamera& camera);              // the snapshot's: prjMatrix and zbLight

// A camera that sees the whole box [boxMin, boxMax] from the direction viewDir (from the eye towards the
// box), with a vertical field of view of fovyDegrees (perspective) and the given width / height aspect;
// the near and far planes hug the box's bounding sphere. Up is +z, or +y when looking along z. A direction
// of length 0, or with a component that is not finite, looks straight down (0, 0, -1). The box's extent must
// be finite (model_extent.h).
SnapshotCamera fitSnapshotCamera(const double boxMin[3], const double boxMax[3], const double viewDir[3],
                                 bool perspective, double fovyDegrees, double aspect);
