// scene_gl.cpp - the fixed state, the model's display list and the redraw of the model (see scene_gl.h).
#include "glview/scene_gl.h"

#include <GL/gl.h>

#include <algorithm>
#include <new>

#include "glview/model_chunk_lists.h"
#include "glview/model_instances.h"
#include "glview/prm_look_gl.h"
#include "glview/scene_light.h"
#include "glview/software_scene.h"
#include "model/height_history.h"
#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "toolkit/tk_text.h"

long instancedModelMinimum = INSTANCED_MODEL_MINIMUM;

namespace {

// How the model is drawn, decided by rebuildModelList when the model or the context changes.
enum class Drawing { Lists, Instances, Picture };
Drawing drawing = Drawing::Lists;
bool pictureRefused = false; // the software picture had no memory: not tried again for this model
const char* fault = nullptr; // why the model is not drawn as it was, once; null: nothing to tell

const char* const kNoMemoryForPicture =
    N_("Memoria insuficiente para a imagem do modelo; o modelo e desenhado pelo OpenGL.");
const char* const kNoMemoryForModel =
    N_("Memoria insuficiente para desenhar o modelo; o modelo foi descartado.");

// Drains OpenGL's errors; true when one of them said it had no memory.
bool outOfMemory() {
    bool none = false;
    for (GLenum e; (e = glGetError()) != GL_NO_ERROR;)
        none |= e == GL_OUT_OF_MEMORY;
    return none;
}

// Nothing can draw the model: it is given up, and the canvas shows the key list.
void dropModel() {
    releaseModelChunks();
    glNewList(MODEL_LIST, GL_COMPILE);
    glEndList();
    heightHistory.clear(); // its steps name the primitives deleted now
    clearModel();
    selectedPrm = nullptr;
    modelListValid = 0;
    fault = kNoMemoryForModel;
}

// The model's instances, or false (and none) where they cannot be had, for want of memory among others.
bool makeInstances() {
    outOfMemory(); // earlier errors are not these buffers'
    bool made = false;
    try {
        made = buildModelInstances() && !outOfMemory();
    } catch (const std::bad_alloc&) {
    }
    if (!made) releaseModelInstances();
    return made;
}

// The chunk lists, or 0 (and none) for want of memory.
int makeChunks() {
    try {
        return compileModelChunks();
    } catch (const std::bad_alloc&) {
        releaseModelChunks();
        return 0;
    }
}

// List 1 calling the chunk lists in order (or holding the whole model where no names are left for them).
void compileLists() {
    releaseModelInstances();
    outOfMemory(); // earlier errors are not this compilation's
    const int chunks = makeChunks();
    glNewList(MODEL_LIST, GL_COMPILE);
    if (modelHead && chunks > 0) {
        callModelChunks();
        modelListValid = 1;
    } else if (modelHead) { // no names left for the chunks: the whole model in list 1
        drawModelGL();
        modelListValid = 1;
    }
    glEndList();
    if (modelHead && outOfMemory()) dropModel();
}

} // namespace

void setUpSceneGL() {
    if (noteSceneContext()) modelListValid = 0; // another kind of context: decided again
    setUpSceneLight();
    glEnable(GL_DEPTH_TEST);
    glPointSize(4.0f);
    if (!glIsList(MODEL_LIST)) { // an empty list 1 keeps its name from other blocks of lists (the glyphs)
        glNewList(MODEL_LIST, GL_COMPILE);
        glEndList();
    }
}

void drawModelGL() {
    for (Prm& p : modelPrms())
        drawPrmGL(p);
}

// A large model where the context can draw instances: list 1 stays empty and the model is drawn from its
// records. Before the scene is set up (a model given at start-up is drawn once before the canvas's first
// reshape) nothing is made for a large model and the next redraw decides, rather than compiling lists of
// it for nothing. Elsewhere list 1 calls the chunk lists in order: the same commands as drawModelGL in one
// pass. List 1 is made (empty) before the chunks are named, so that their block cannot take its name in a
// context that has no lists yet. A large model on a software OpenGL is drawn by the software picture
// instead, unless that picture found no memory for this model. Lists that OpenGL had no memory for leave
// nothing to draw the model with: it is given up.
void rebuildModelList() {
    glNewList(MODEL_LIST, GL_COMPILE);
    glEndList();
    // only compared with these: a model of millions is not walked for it
    const long primitives = modelLengthUpTo(std::max(softwareSceneMinimum, instancedModelMinimum));
    if (!modelListValid) pictureRefused = false; // a new model (or context) may fit
    noteSceneContext(); // a model drawn before the canvas's first set-up: this context's kind
    if (!pictureRefused && softwareSceneSuits(primitives)) {
        // nothing to compile: the picture is drawn afresh every frame
        releaseModelChunks();
        releaseModelInstances();
        drawing = Drawing::Picture;
        modelListValid = modelHead ? 1 : 0;
        return;
    }
    releaseSoftwareScene();
    const bool large = primitives >= instancedModelMinimum && primitives > 0;
    const bool setUp = sceneLightingSetUp();
    const bool instances = large && setUp && makeInstances();
    if (large && setUp && !instances && pictureRefused) { // lists take many times the instances' memory
        dropModel();
        return;
    }
    drawing = instances ? Drawing::Instances : Drawing::Lists;
    if (instances || (large && !setUp)) {
        releaseModelChunks();
        modelListValid = instances ? 1 : 0;
        return;
    }
    compileLists();
}

void refreshModelList(const Prm* a, const Prm* b) {
    if (!modelListValid) {
        rebuildModelList();
        return;
    }
    switch (drawing) {
    case Drawing::Picture:
        return; // drawn afresh every frame
    case Drawing::Instances:
        if (!updateModelInstances(a, b)) rebuildModelList();
        return;
    case Drawing::Lists:
        if (!recompileChunksOf(a, b)) rebuildModelList();
        return;
    }
}

// The software picture had no memory: it is given up for this model, which OpenGL draws from now on.
void refusePicture() {
    pictureRefused = true;
    fault = kNoMemoryForPicture;
    rebuildModelList();
}

void drawModelScene(int threads) {
    glClearColor(0.75f, 0.75f, 0.75f, 1.0f);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!modelListValid || (drawing == Drawing::Instances && !modelInstancesCurrent())) rebuildModelList();
    if (inSelectionPass()) {
        drawModelGL(); // Mesa's selection mode crashes on the compiled solids of extruded circles
        return;
    }
    switch (drawing) {
    case Drawing::Picture:
        if (drawSoftwareScene(threads)) return;
        refusePicture();
        if (drawing == Drawing::Picture) return; // still no other way: nothing drawn
        drawModelScene(threads);
        return;
    case Drawing::Instances:
        drawModelInstances();
        return;
    case Drawing::Lists:
        glCallList(MODEL_LIST);
        return;
    }
}

const char* takeModelDrawingFault() {
    const char* f = fault;
    fault = nullptr;
    return f;
}

bool helpOverlayWanted() {
    return !modelHead || helpShown;
}
