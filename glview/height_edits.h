// height_edits.h - changing heights in the main view: every change is a step of the height history
// (model/height_history.h) that u undoes and U redoes, and the drawing follows each change.
//
// A change outside a gesture (a typed value, an undo) is one step of its own. The valuator's changes between
// beginHeightGesture and endHeightGesture (its first change and its release) join one step. After every
// change the primitive's drawing (display list 1 or its records) is brought up to date and the software
// renderer's cells take the new height; the caller asks for the redraw.
#pragma once

#include <string>

class Prm;

void setPrmHeight(Prm* p, double height); // records the change; p is in the model
void beginHeightGesture();                // the changes that follow join one step (again: nothing) ...
void endHeightGesture();                  // ... until here

// u and U: the last step undone or the last undone step redone, its primitive redrawn. The status-line text
// says which primitive (its place in the list from 1) went from which height ratio to which
// (" Desfeito: altura do primitivo 3 de 0.50 para 0.25. "), or that there was nothing to undo or redo.
std::string undoHeightChange();
std::string redoHeightChange();
