// view_picture.h - a model file drawn headless by the software Z-buffer, in one of the viewer's views.
//
// renderViewPicture reads the model with the viewer's own loadModel onto an off-screen view canvas of the
// picture's size (a camera and the default handlers, as the viewer's canvas has them), runs the view command
// on it, lets the canvas redraw, reads the camera back from the OpenGL matrices that redraw left, and renders
// the model with it: the picture the viewer's snapshot window shows for that view and canvas size.
// Needs no display: the canvas is an OSMesa context.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/model_fault.h"
#include "tools/render_options.h"

// Why no picture was made: the model's fault (with its place when the reader stopped at a command), or why
// the picture could not be drawn. An empty reason on success.
using ViewPictureFault = ModelFault;

// Reads the model from stream, draws it in the view into pixels (width x height, 0x00RRGGBB, row 0 at the
// bottom) and clears the model list again. Returns an empty reason on success.
ViewPictureFault renderViewPicture(FILE* stream, ViewCommand view, int width, int height,
                                   std::vector<std::uint32_t>& pixels);
