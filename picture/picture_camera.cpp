// picture_camera.cpp - camera set-up for the software renderer (see picture_camera.h).
#include "picture/picture_camera.h"

#include <cmath>

#include "zbuffer/projection.h"

// Turns a camera into the raster's light and matrix, and builds a camera that frames a box.
// Loading takes the light from the eye-to-centre direction, then resets the matrix before the
// viewing and projection steps, whose order matters. Fitting touches no raster, so its result has
// to be loaded before it affects a drawing.
void loadSnapshotCamera(ZbRaster& r, const SnapshotCamera& c) {
    double light[3];
    for (int k = 0; k < 3; ++k)
        light[k] = c.centre[k] - c.eye[k];
    const double length = std::sqrt(light[0] * light[0] + light[1] * light[1] + light[2] * light[2]);
    for (int k = 0; k < 3; ++k)
        r.light[k] = length != 0.0 ? light[k] / length : light[k];
    prjLoadIdentity(r);
    prjLookAt(r, c.eye[0], c.eye[1], c.eye[2], c.centre[0], c.centre[1], c.centre[2], c.up[0], c.up[1],
              c.up[2]);
    if (c.perspective) prjPerspective(r, c.nearDist, c.nearDist, c.farDist);
    prjParallel(r, c.left, c.right, c.bottom, c.top, c.nearDist, c.farDist);
}

void loadSnapshotCamera(const SnapshotCamera& c) {
    loadSnapshotCamera(zbSnapshotRaster(), c);
}

SnapshotCamera fitSnapshotCamera(const double boxMin[3], const double boxMax[3], const double viewDir[3],
                                 bool perspective, double fovyDegrees, double aspect) {
    SnapshotCamera c{};
    double dir[3], radius = 0.0;
    // the direction is scaled to its largest component first, so that its length cannot overflow
    const double largest =
        std::fmax(std::fabs(viewDir[0]), std::fmax(std::fabs(viewDir[1]), std::fabs(viewDir[2])));
    const bool usable =
        largest > 0.0 && std::isfinite(viewDir[0]) && std::isfinite(viewDir[1]) && std::isfinite(viewDir[2]);
    double dirLength = 0.0;
    for (int k = 0; k < 3; ++k) {
        dir[k] = usable ? viewDir[k] / largest : (k == 2 ? -1.0 : 0.0); // none: straight down
        dirLength += dir[k] * dir[k];
    }
    dirLength = std::sqrt(dirLength);
    for (int k = 0; k < 3; ++k) {
        c.centre[k] = 0.5 * (boxMin[k] + boxMax[k]);
        // Adds the squared half-extents: a box of 2 x 4 x 4 gives 1 + 4 + 4 = 9, so a radius of 3.
        radius += 0.25 * (boxMax[k] - boxMin[k]) * (boxMax[k] - boxMin[k]);
        dir[k] /= dirLength;
    }
    radius = std::sqrt(radius);
    // A box shrunk to a point would otherwise put the eye on the centre and both clipping planes
    // at 0.
    if (radius == 0.0) radius = 1.0;
    const double halfAngle = 0.5 * fovyDegrees * 3.14159265358979323846 / 180.0;
    // The view cone touches the sphere at radius / sin(halfAngle). With radius 1 and 60 degrees
    // this is 1.05 / 0.5 = 2.1, so near is 1.08 and far 3.12.
    const double distance = perspective ? 1.05 * radius / std::sin(halfAngle) : 3.0 * radius;
    for (int k = 0; k < 3; ++k)
        c.eye[k] = c.centre[k] - distance * dir[k];
    // An up vector parallel to the view leaves the sideways axis undefined, so +y takes over
    // within about 2.6 degrees of z.
    const bool alongZ = std::fabs(dir[2]) > 0.999;
    c.up[0] = 0.0;
    c.up[1] = alongZ ? 1.0 : 0.0;
    c.up[2] = alongZ ? 0.0 : 1.0;
    c.perspective = perspective;
    c.nearDist = distance - 1.02 * radius;
    c.farDist = distance + 1.02 * radius;
    c.top = perspective ? c.nearDist * std::tan(halfAngle) : 1.05 * radius;
    c.bottom = -c.top;
    c.right = c.top * (aspect > 0.0 ? aspect : 1.0);
    c.left = -c.right;
    return c;
}
