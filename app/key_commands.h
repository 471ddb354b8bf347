// key_commands.h - the keyboard commands of the main dialog.
//
// drvKeyCrtl is registered under the name "drvKeyCrtl" and bound by prizma.led as the main dialog's key
// action. Every key first clears the status line to " "; then Ctrl+I (or Tab, code 9) shows the information
// box and Ctrl+Q (17) frees the model and closes the main loop. Other keys do nothing yet.
#pragma once

struct TkElement;

int drvKeyCrtl(TkElement* element, int key); // TK_DEFAULT, or TK_CLOSE for Ctrl+Q
void quitApp();                              // frees the model
