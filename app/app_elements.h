// app_elements.h - the elements of the main window that the program binds to at start-up.
//
// Set once by the start-up sequence from the names in prizma.led and read by the callbacks; they live until
// the process ends.
#pragma once

struct TkElement;

extern TkElement* mainDialog;      // "main": the main dialog
extern TkElement* statusLabel;     // "topmsg": the status line (its "TITLE")
extern TkElement* glCanvasElement; // "datascreen": the GL canvas that shows the model
extern TkElement* heightText;      // "heightval": the picked primitive's height ("VALUE")
