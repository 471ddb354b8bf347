// scene_gl.h - the main canvas's OpenGL scene: the fixed lighting state, the model compiled into display list
// 1 and drawn from it, and the selected primitive's red edges.
//
// The model is drawn front to back along the model list, each primitive lit in its own colour (each byte of
// 0x00RRGGBB over 255). The selected primitive's faces are pushed slightly back in depth (polygon offset 1, 1)
// so that its unlit red edges and corner points stay in front of them at every angle. Display list 1 holds
// the model while modelListValid is 1; loading a model clears the flag and the next redraw recompiles it;
// picking and height changes recompile it at once. List 1 calls the model's chunk lists (model_chunk_lists.h),
// so that a change to one primitive recompiles its chunk only. A very large model is drawn by instances
// instead (below), list 1 then staying empty; the flag and the calls are the same. The projection and
// model-view are the camera's, loaded by the view library before the redraw; nothing here touches them.
#pragma once

class Prm;

constexpr unsigned MODEL_LIST = 1; // the display list that holds the model

// The scene's light (scene_light.h), the depth test and points of 4 pixels. Also reserves display list 1, so that a
// block of lists made later (the help overlay's glyphs) never takes its name.
void setUpSceneGL();
// Models of at least this many primitives are drawn by instances (model_instances.h) where the context can
// and the scene's lighting is set up; smaller ones, and every model elsewhere, from display lists. Both draw
// the same pixels. Lists hold about 2.5 KB per primitive (resident memory from a 10,000 to a 100,000
// primitive grid, scene_list_bench) and compile at about 50,000 primitives a second; from here on instances
// redraw as fast or faster (on Mesa's software renderer), take 144 bytes for a primitive or for a circle and
// the quadrilateral after it, and are written at once.
constexpr long INSTANCED_MODEL_MINIMUM = 10000;
extern long instancedModelMinimum; // INSTANCED_MODEL_MINIMUM; tests and benchmarks change it

void drawModelGL(); // every primitive as prm_look_gl.h draws it: the selected one with its red edges
// Recompiles display list 1 (empty without a model), or writes a large model's instances; modelListValid <- 1
// with a model.
void rebuildModelList();
// Brings the model's drawing up to date after a change to primitives a and b (either may be null; a selection
// or height change): only their chunks are recompiled, or their records rewritten, when it is current; else
// all of it.
void refreshModelList(const Prm* a, const Prm* b);
// Grey 0.75 background, lighting on, list 1 or the instances (made first when stale) drawn, or a large
// model's software picture (software_scene.h; on up to threads threads). Which of the three is
// decided by rebuildModelList, when the model or the context changes, not at every frame. Inside an OpenGL
// selection pass (the view library's search for a transform centre) the model is drawn directly instead.
// A software picture that has no memory is given up for the model, which is then drawn by OpenGL; where
// OpenGL has no memory for its lists either, the model is given up (the canvas shows the key list).
void drawModelScene(int threads);
// Why the model is no longer drawn as it was (a text for the status line, its message id: tk_text.h), once;
// null: nothing to tell.
const char* takeModelDrawingFault();
bool helpOverlayWanted(); // no model, or the help flag set: the redraw shows the key list instead
