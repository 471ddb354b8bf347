// model_extent.h - whether a model read from a file can be set up for viewing: every primitive a finite
// shape within a range that the viewer's single-precision camera can fit, and a box of some extent.
//
// loadModel gives the model's box to the view camera in single precision (vgl_set_box), sets modelSize from
// its width and depth and scales heights by modelSize (prizma-render loads its models the same way). It
// checks the model with modelExtentFault first and treats a fault like a model that did not read: an
// error, and no picture. The reasons:
//   - a primitive whose base corners or height are not finite, or lie beyond +-MODEL_LIMIT: the camera fit
//     squares distances several times the model's size, which must stay well within single precision
//     (about 3.4e38); MODEL_LIMIT keeps the largest of them near 1e34;
//   - a model whose box has no extent, that is whose width and depth are both 0, below 1 / MODEL_LIMIT, or
//     lost when the box is rounded to single precision (a tiny model far from the origin): no camera can
//     fit it, and modelSize 0 would divide heights by 0.
// A single primitive with no area (a circle of radius 0, a quadrilateral whose corners coincide) is no fault:
// it draws nothing.
#pragma once

constexpr double MODEL_LIMIT = 1e15; // the largest coordinate or height a model may have

struct ModelExtent {
    double xmin, xmax, ymin, ymax; // the model's box in the plane (modelBox)
    double size;                   // the larger of its width and depth: modelSize after a load
    double lowest, highest;        // the lowest and the highest height of a primitive
};

// Null when every primitive is made of finite numbers within +-MODEL_LIMIT (a model that can be written out as
// geometry, even if it has no extent); otherwise one line of English that says why not, as
// modelExtentFault says it ("the model has no primitives" for an empty list).
const char* modelRangeFault();
// Fills extent and returns null when the model can be fitted and drawn; otherwise one line of English that
// says why not ("the model has no primitives" for an empty list).
const char* modelExtentFault(ModelExtent& extent);
