// scene_gl.cpp - the fixed state, the model's display list and the redraw of the model (see scene_gl.h).
#include "glview/scene_gl.h"

#include <GL/gl.h>

#include "glview/model_chunk_lists.h"
#include "glview/model_instances.h"
#include "glview/prm_look_gl.h"
#include "glview/scene_light.h"
#include "glview/software_scene.h"
#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/prm.h"

long instancedModelMinimum = INSTANCED_MODEL_MINIMUM;

namespace {

bool drawnByInstances = false; // list 1 is empty and the model's records hold it

} // namespace

void setUpSceneGL() {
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
// context that has no lists yet.
void rebuildModelList() {
    glNewList(MODEL_LIST, GL_COMPILE);
    glEndList();
    if (softwareSceneWanted()) { // nothing to compile: the picture is drawn afresh every frame
        releaseModelChunks();
        releaseModelInstances();
        drawnByInstances = false;
        modelListValid = modelHead ? 1 : 0;
        return;
    }
    const bool large = modelHead && modelLength() >= instancedModelMinimum;
    const bool setUp = sceneLightingSetUp();
    drawnByInstances = large && setUp && buildModelInstances();
    if (drawnByInstances || (large && !setUp)) {
        releaseModelChunks();
        modelListValid = drawnByInstances ? 1 : 0;
        return;
    }
    releaseModelInstances();
    const int chunks = compileModelChunks();
    glNewList(MODEL_LIST, GL_COMPILE);
    if (modelHead && chunks > 0) {
        callModelChunks();
        modelListValid = 1;
    } else if (modelHead) { // no names left for the chunks: the whole model in list 1
        drawModelGL();
        modelListValid = 1;
    }
    glEndList();
}

void refreshModelList(const Prm* a, const Prm* b) {
    if (!modelListValid || !(drawnByInstances ? updateModelInstances(a, b) : recompileChunksOf(a, b)))
        rebuildModelList();
}

void drawModelScene(bool twoThreads) {
    glClearColor(0.75f, 0.75f, 0.75f, 1.0f);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (softwareSceneWanted()) {
        if (!modelListValid || drawnByInstances) rebuildModelList();
        drawSoftwareScene(twoThreads);
        return;
    }
    if (!modelListValid || (drawnByInstances && !modelInstancesCurrent())) rebuildModelList();
    if (inSelectionPass())
        drawModelGL(); // Mesa's selection mode crashes on the compiled solids of extruded circles
    else if (drawnByInstances)
        drawModelInstances();
    else
        glCallList(MODEL_LIST);
}

bool helpOverlayWanted() {
    return !modelHead || helpShown;
}
