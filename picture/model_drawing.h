// model_drawing.h - the whole model drawn by the software renderer, for the snapshot's picture and for the
// OpenGL view's picture of a large model alike.
#pragma once

class Prm;

// The grey background of a picture of the model (191, 191, 191): the OpenGL view's 0.75 as OpenGL rounds it.
constexpr long PICTURE_BACKGROUND = 0xBFBFBF;

// The drawSolidZbuffer of every primitive the view volume may reach (model_cells.h) but leftOut's (null:
// none), from modelHead to the back of the list (backToFront: the other way), through zbDrawChunked
// (batch.h): with twoThreads, a large model's facets are gathered on two threads. Since an equal depth lets
// the later facet win, back to front keeps the earlier primitive where two lie at the same depth, as
// OpenGL's less-than depth test does.
void drawModelZbuffer(const Prm* leftOut, bool backToFront, bool twoThreads);
