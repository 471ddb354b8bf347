// face_view.h - the rules the primitives' faces follow in the picture being drawn: how a face is lit, which
// faces are left out, and what becomes of a face that reaches outside the view volume. Two sets of rules:
// the snapshot's, and the OpenGL view's (for drawing that view's picture in its place).
//
// The snapshot's rules (the default; zbUseSnapshotRules): a face is flat-shaded by zbShade (shading.h),
// every face is drawn, a face with a corner outside the view volume is dropped whole, and every circle has
// its 32 sides.
//
// The OpenGL view's rules (zbUseViewRules) reproduce the main view's fixed-function lighting: one light at
// the viewer (direction +z in eye space), colour-tracking materials, both sides of a face lit, normals made
// unit in eye space (GL_NORMALIZE). A face lit with normal n gets, per colour byte c, round(min(255, c * k))
// with
//   k = ambient + diffuse * max(s * (n . L) / |R^-T n|, 0),
// where R is the model-view's 3x3 part, R^-T n the normal in eye space, L = R^-1 (0, 0, 1) the eye's +z
// taken back into the world (n . L is the eye-space normal's z; a scaled model-view changes no colour, as
// in OpenGL with GL_NORMALIZE) and s is +1 when OpenGL sees the face's front, -1 when it sees its
// back. OpenGL calls a face front when its corners run counter-clockwise on the screen: that is when the
// normal of the corners' order points towards the eye, which for the corners in the order the OpenGL
// solid gives them is `winding` times n (a primitive knows which of its faces run clockwise around their
// normal). A face reaching outside the view volume is clipped to it, as OpenGL clips. With culling on,
// a face of a closed solid that lies wholly inside the view volume and faces away from the eye is left out:
// the solid's near faces cover it. A circle gets fewer sides the smaller it is on the screen, as few as
// leave its outline where it was to a small fraction of a pixel.
//
// The rules are a raster's (raster.h), set before a picture is drawn and read (never written) while its
// facets are gathered, on whichever thread gathers them.
#pragma once

#include "zbuffer/raster.h"

// The OpenGL view's rules for its camera: model-view and projection as OpenGL keeps them (column by
// column), an OpenGL window of width x height pixels, drawn on a raster of (width + 1) x (height + 1)
// (its width and height) whose pixel (c + 1, r + 1) is the window's (c, r) (column 0 and row 0 stay
// empty). Sets the raster's matrix so that each pixel is sampled where OpenGL samples it, at its centre,
// and every NDC depth is OpenGL's; vertices get fractions of a pixel (its subpixel bits), as OpenGL's do.
// cull: leave out hidden faces of closed solids; coarse: a frame drawn while the view moves. False (and
// the snapshot's rules in force) when the model-view cannot be inverted or a side is not 1 to 2^20.
bool zbUseViewRules(ZbRaster& r, const double modelview[16], const double projection[16], int width,
                    int height, const ZbViewLighting& lighting, bool cull, bool coarse);
// The snapshot's rules again (whole-pixel vertices); the matrix is left as it is.
void zbUseSnapshotRules(ZbRaster& r);

// What the rules in force ask, read at every facet.
inline bool zbViewRulesInForce(const ZbRaster& r) {
    return r.flags.view;
}
inline bool zbClipsFaces(const ZbRaster& r) {
    return r.flags.clip;
}
inline bool zbCullsHiddenFaces(const ZbRaster& r) {
    return r.flags.cull;
}
inline bool zbCoarseFrame(const ZbRaster& r) {
    return r.flags.coarse;
}

// The colour of a face lit with `normal` (need not be of unit length) through a point on it (world
// coordinates); winding: +1 where the OpenGL solid gives the face's corners counter-clockwise around the
// normal, -1 where clockwise. Under the snapshot's rules: zbShade (normal, color) with the raster's light.
long zbShadeFace(const ZbRaster& r, const double normal[3], long color, const double point[3], int winding);
// The parts of zbShadeFace under the OpenGL view's rules, for a face whose corners are lit each with its own
// normal, as OpenGL lights them and blends the colours across the face:
bool zbFrontFacing(const ZbRaster& r, const double normal[3], const double point[3],
                   int winding); // OpenGL sees the front
double zbLightFactor(const ZbRaster& r, const double normal[3],
                     bool front); // k of a corner lit with normal on that side
// The colour blended a fraction t of the way from the corner lit with k0 to the one lit with k1: each
// channel min(255, c * k) at the two corners, blended, rounded.
long zbBlendLit(long color, double k0, double k1, double t);

// Whether a face of a closed solid whose outward normal is `outward`, through `point`, faces away from the
// eye (on its plane counts as away: it covers no pixel).
bool zbFaceHidden(const ZbRaster& r, const double outward[3], const double point[3]);

// The sides a circle of radius `pixels` on the screen is drawn with under the OpenGL view's rules: the
// fewest of 4, 8, 16 and 32 whose polygon strays less than 1/8 of a pixel from the circle. Not a number: 32.
int zbCircleSides(double pixels);
// The radius in pixels, at most, of a circle in view anywhere in a cylinder of that radius (world units)
// about the vertical through (cx, cy) from cz - halfHeight to cz + halfHeight: measured at the cylinder's
// nearest depth. Infinite where the cylinder reaches the eye's plane or behind it.
double zbProjectedRadius(const ZbRaster& r, double cx, double cy, double cz, double radius,
                         double halfHeight);
