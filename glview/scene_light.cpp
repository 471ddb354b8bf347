// scene_light.cpp - the main view's light (see scene_light.h).
#include "glview/scene_light.h"

#include <GL/gl.h>

// Sets the light state of the current OpenGL context, so one must be current; a face square to the
// viewer gets 0.35 + 0.35 + 0.3 = 1.0 of its colour, an edge-on one 0.7.
void setUpSceneLight() {
    const GLfloat model[4] = {SCENE_AMBIENT, SCENE_AMBIENT, SCENE_AMBIENT, 1.0f};
    const GLfloat ambient[4] = {SCENE_LIGHT_AMBIENT, SCENE_LIGHT_AMBIENT, SCENE_LIGHT_AMBIENT, 1.0f};
    const GLfloat diffuse[4] = {SCENE_LIGHT_DIFFUSE, SCENE_LIGHT_DIFFUSE, SCENE_LIGHT_DIFFUSE, 1.0f};
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, model);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE); // a scaled model-view lights as an unscaled one
}

// Asks the context itself, so the answer follows a context switch; true needs all three states,
// while grey levels and GL_LIGHTING are not compared.
bool sceneLightingSetUp() {
    GLint twoSided = 0;
    glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
    return glIsEnabled(GL_COLOR_MATERIAL) && twoSided && glIsEnabled(GL_NORMALIZE);
}
