// file_commands.h - the commands that replace the shown model or end the program, each asking first when
// heights are unsaved (mayDiscardChanges, model_save.h).
#pragma once

struct TkElement;

void openModelCommand(); // Ctrl+O: the question, then the file dialog, then the model
// The main dialog's "DROPFILES_CB", registered as "drvDropFile": the status line cleared, then, after the
// question, the first dropped file opened with openModelAt (further files of the same drop are left alone).
// TK_DEFAULT.
int drvDropFile(TkElement* dialog, const char* path, int index);
// The main dialog's "CLOSE_CB", registered as "drvCloseMain": its window controls close it (and end the
// program) after the question; TK_IGNORE keeps it open.
int drvCloseMain(TkElement* dialog);
