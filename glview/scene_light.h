// scene_light.h - the main view's light: two-sided lighting with colour-tracking materials, ambient 0.35 from
// the light model and 0.35 from light 0, diffuse 0.3 from light 0 (the default light at the viewer), normals
// made unit again after the model-view (GL_NORMALIZE), so that scaling the model leaves its colours alone.
// The instances' program and the software scene reproduce it, and ask first whether it is in force.
#pragma once

// The grey levels of the light.
constexpr float SCENE_AMBIENT = 0.35f;       // the light model's ambient
constexpr float SCENE_LIGHT_AMBIENT = 0.35f; // light 0's ambient
constexpr float SCENE_LIGHT_DIFFUSE = 0.3f;  // light 0's diffuse

void setUpSceneLight(); // the light, light 0 and lighting on, colour-tracking materials, unit normals
// Whether the current context's lighting is the scene's kind (colour-tracking materials, both sides lit,
// normals normalised).
bool sceneLightingSetUp();
