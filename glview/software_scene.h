// software_scene.h - a large model's picture in the main canvas, drawn by the software renderer where the
// OpenGL is Mesa's own software one.
//
// On such an OpenGL a model of some ten thousand primitives and more costs its front end seconds a frame:
// every primitive is some hundred triangles, most of them smaller than a pixel. The software renderer draws
// the same solids, lit as the OpenGL view lights them (face_view.h, view_facets.h), in a fraction of that
// time. The picture goes onto the canvas in one piece; then OpenGL draws the selected primitive itself,
// exactly as in a smaller model (its faces pushed back, its red edges), against the picture's depths put
// into its depth buffer around it, so that nearer primitives still hide it.
//
// The picture has a raster of its own (raster.h): nothing another picture does (the snapshot's) changes
// its size, its depth buffer or its rules.
//
// While a mouse button is held in the canvas the frames are coarse: the cells of the model that cover a few
// pixels, fewer than their primitives, are drawn by one ray a pixel (cell_rays.h), the rest as in a still
// frame. The release asks for a full frame when a coarse one drew some cells by rays.
//
// The environment variable PRIZMA_SOFTWARE_SCENE set to 0 keeps every model on OpenGL, and set to 1 draws
// large models this way on any OpenGL (for comparing the two and for benchmarks); it is read when a context
// is set up (noteSceneContext), not at every frame.
#pragma once

constexpr long SOFTWARE_SCENE_MINIMUM = 10000; // primitives, from which a model is drawn this way
extern long softwareSceneMinimum;              // SOFTWARE_SCENE_MINIMUM; tests change it

bool inSelectionPass(); // OpenGL's render mode is GL_SELECT: the primitives themselves must be drawn

// What the current GL context is (whether it renders in software), and the environment variable's choice.
// Called when a context is set up; true when either differs from before (how the model is drawn must be
// decided again).
bool noteSceneContext();
// Whether a model of that many primitives is drawn this way in the context noted: at least
// softwareSceneMinimum primitives, an OpenGL that renders in software (or the variable set to 1), and the
// scene's lighting set up.
bool softwareSceneSuits(long primitives);
// Draws the model into the current viewport, the colour and depth buffers already cleared, on up to threads
// threads (batch.h); the camera's matrices are OpenGL's current ones. False, with nothing drawn and the
// picture's memory given back, when there is no memory for it.
bool drawSoftwareScene(int threads);
void releaseSoftwareScene(); // the picture's memory given back

// A button pressed (true) or released (false) in the canvas; returns true when a full frame is now wanted.
bool noteSceneButton(bool pressed);
