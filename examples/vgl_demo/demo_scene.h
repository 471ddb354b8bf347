// demo_scene.h - the view library demo's test scene: a lit box standing on a floor, in world units.
//
// The scene fills the box (-1, 1) x (-1, 1) x (0, 1). DrawScene draws it with the camera already loaded;
// each part carries a selection name (DEMO_NAME_...), so that the same function serves a selection render.
// SetUpLighting clears the frame and places one light; call it first in a redraw.
#pragma once

constexpr unsigned DEMO_NAME_FLOOR = 1;
constexpr unsigned DEMO_NAME_BOX = 2;

void SetUpLighting();
void DrawScene();
