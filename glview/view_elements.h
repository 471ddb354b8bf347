// view_elements.h - the toolkit elements and the view canvas that the main view's callbacks work on.
//
// Set once by the start-up sequence (the element names come from prizma.led) and read by the canvas
// callbacks, the picking and the keyboard commands; they live until the process ends.
#pragma once

struct TkElement;
class VglCanvas;

extern TkElement* statusLabel;     // "topmsg": the status line (its "TITLE")
extern TkElement* glCanvasElement; // "datascreen": the GL canvas that shows the model
extern TkElement* heightText;      // "heightval": the picked primitive's height ("VALUE")
extern VglCanvas* viewCanvas;      // the view canvas on glCanvasElement

// Status-line texts.
extern const char* const statusBlank;     // " ": at every key and every mouse event but a left press
extern const char* const statusHelp;      // while the help overlay is shown
extern const char* const statusModelRead; // after a model file was read

// Shows a notice in the status line (the text is copied, blanks added on both sides, and cut at 8 KiB): why a
// file failed, for instance. The redraws that show the help overlay leave it in place of the help sentence, so
// it stays until a key or a mouse button sets the status line again.
void showStatusNotice(const char* text);
