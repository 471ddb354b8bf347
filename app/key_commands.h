// key_commands.h - the keyboard commands of the main dialog.
//
// drvKeyCrtl is registered under the name "drvKeyCrtl" and bound by prizma.led as the main dialog's key
// action. Every key first clears the status line to " "; then:
//   Ctrl+I, Tab   the information box            Ctrl+O   open a model file (file dialog, error boxes)
//   Ctrl+M, Enter manipulation mode              Ctrl+S   the snapshot window
//   Ctrl+N        navigation mode                Ctrl+Z   zoom for one gesture, then the mode before
//   Ctrl+Q        quitApp, then TK_CLOSE         h, H     help overlay on / off
//   f, r          reset the view                 o        parallel projection
//   p             conic view of the whole model  x, y, z  parallel views along the axes
//   m             measure between two left clicks on the ground, or stop measuring (canvas_callbacks.h)
//   Ctrl+G        save the model (model_save.h)    e        the axes triad on / off (axes_triad.h)
//   u             undo a height change             U        redo it (height_edits.h)
// Ctrl+Q, like Ctrl+O, first asks about unsaved heights (mayDiscardChanges) and stays on "Cancelar".
// Only the lower-case codes act for f, r, o, p, x, y, z, m and e; every other code does nothing.
#pragma once

struct TkElement;

int drvKeyCrtl(TkElement* element, int key); // TK_DEFAULT, or TK_CLOSE for Ctrl+Q
void quitApp();                              // frees the model and the snapshot window
