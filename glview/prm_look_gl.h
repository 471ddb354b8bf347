// prm_look_gl.h - a primitive's look in the OpenGL view: lit in its own colour (each byte of 0x00RRGGBB over
// 255), and when selected its faces pushed slightly back in depth (polygon offset 1, 1) so that its unlit red
// edges and corner points stay in front of them at every angle.
#pragma once

class Prm;

void setPrmColor(long color);      // the current OpenGL colour: the packed colour's bytes over 255
void drawPrmGL(const Prm& p);      // one primitive in its colour, with its red edges when selected
void drawEdgesInRed(const Prm& p); // its edges and corner points, unlit red
