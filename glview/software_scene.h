// software_scene.h - a large model's picture in the main canvas, drawn by the software renderer where the
// OpenGL is Mesa's own software one.
//
// On such an OpenGL a model of some ten thousand primitives and more costs its front end seconds a frame:
// every primitive is some hundred triangles, most of them smaller than a pixel. The software renderer draws
// the same solids, lit as the OpenGL view lights them (face_view.h), in a fraction of that time. The picture
// goes onto the canvas in one piece; then OpenGL draws the selected primitive itself, exactly as in a
// smaller model (its faces pushed back, its red edges), against the picture's depths put into its depth
// buffer around it, so that nearer primitives still hide it.
//
// While a mouse button is held in the canvas the frames are coarse: small circles get fewer sides
// (face_view.h). The release asks for a full frame when a coarse one was drawn.
//
// The environment variable PRIZMA_SOFTWARE_SCENE set to 0 keeps every model on OpenGL, and set to 1 draws
// large models this way on any OpenGL (for comparing the two and for benchmarks).
#pragma once

constexpr long SOFTWARE_SCENE_MINIMUM = 10000; // primitives, from which a model is drawn this way
extern long softwareSceneMinimum;              // SOFTWARE_SCENE_MINIMUM; tests change it

bool inSelectionPass(); // OpenGL's render mode is GL_SELECT: the primitives themselves must be drawn

// Whether the current context's model picture is drawn this way: a model of at least softwareSceneMinimum
// primitives, an OpenGL that renders in software (or the variable set to 1), the scene's lighting set up,
// and not a selection pass.
bool softwareSceneWanted();
// Draws the model into the current viewport, the colour and depth buffers already cleared, on two threads
// where twoThreads says; the camera's matrices are OpenGL's current ones.
void drawSoftwareScene(bool twoThreads);

// A button pressed (true) or released (false) in the canvas; returns true when a full frame is now wanted.
bool noteSceneButton(bool pressed);
