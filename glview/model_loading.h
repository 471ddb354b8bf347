// model_loading.h - replacing the model with a file's and setting up the view for it.
//
// loadModel deletes the old model whatever the file holds, resets the model state (modelSize 50, no
// selection, display list 1 stale, no height history: model/height_history.h) and runs the reader. When the
// reader fails it returns at once: the view
// is not touched and the primitives made before the failing command stay, unless it failed for want of
// memory (then none stay, so that the memory is free again). A model that cannot be fitted
// (model_extent.h: not finite, too large, or of no extent) fails too, and is deleted. Otherwise, when the
// file made primitives, modelSize becomes the larger side of their box, the camera's box spans that base from
// z = 0 to modelSize, the view becomes the conic view fitted to it, and the walk's top speed becomes the eye's
// distance from the box's centre over 4 s, with the same acceleration (top speed in a second): the walk
// reaches the middle of the box in about 4.5 s. A reload leaves the walk's speed as the user scaled it.
// Returns the reader's fault (none also for a file that made no primitive), or a Data fault that says why the
// model cannot be fitted (model_extent.h).
#pragma once

#include <cstdio>

#include "model/model_fault.h"

class VglCanvas;

ModelFault loadModel(FILE* stream, VglCanvas* canvas);
// Reads the stream into a new model and puts it in place of the current one only when it reads completely
// and can be fitted: modelSize follows the new model, display list 1 becomes stale, the selection keeps its
// place in the list when the new model has a primitive there (else none), and the view is left as it is.
// The height history is cleared. On a failure the current model stays exactly as it was, its history too.
// Returns no fault on success, else why it failed.
ModelFault reloadModel(FILE* stream);
