// app_elements.h - the elements of the main window that the program binds to at start-up.
//
// Set once by the start-up sequence from the names in prizma.led and read by the callbacks; they live until
// the process ends. The status line, the GL canvas, the height field and the view canvas are the main
// view's (glview/view_elements.h).
#pragma once

#include "glview/view_elements.h"

extern TkElement* mainDialog; // "main": the main dialog
