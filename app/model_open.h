// model_open.h - opening a model file into the main view, from wherever the path comes (the file dialog of
// Ctrl+O, the command line, a file dropped on the window), and reloading it when the file changes on disk.
//
// openModelAt reads the file whole, as one version of it (model/model_file_text.h: only a regular file, opened
// without blocking; a file that changes during the read is read again once it is still), then loads it as
// Ctrl+O does. A file that cannot be opened or read as one version (missing, no permission, a folder, a named
// pipe, a device, a socket, a path too long, a file that keeps changing) gets the message box
// " Mensagem de Erro " / "\n Nao foi possivel abrir arquivo! \n", then the status line names the file and
// gives the reason (the system's, "not a regular file", or "the file kept changing while it was read"); the
// model stays as it was. On a read failure the message box " Mensagem de Erro " / "\n Erro nos dados do
// arquivo lido!\n", then the status line says why and where (model/model_fault.h: the text prizma-render
// prints for that file, named without its folders) and a redraw of what is left; on success the status line
// " Use o mouse para manipular o modelo na tela. ".
//
// After a success the file just opened (fileNameBuffer's path at that moment) is watched (tkWatchFile): each
// settled change reloads it in place (reloadModel, from one version of the file) without touching the view,
// and the status line says whether the reload read (statusModelReloaded), found the file changing all the time
// (statusFileChanging), or failed and kept the last good model (statusReloadFailed, followed by the file's
// name and the reason); a file deleted or moved away leaves the model and the view as they are and says so
// (statusFileGone). While some height differs from the file, a change keeps the model and its edits and says
// so (statusFileChangedKept); the model then stays unsaved (the title's star, the question before it is
// lost) even once its edits are undone, until it is saved or read again. The file the program itself saved
// last is no change. The shown model's file is named in the window's title (window_title.h). A load that
// fails stops the watch (what is left is no file's model).
#pragma once

#include <string>

extern const char* const statusModelReloaded;   // " Arquivo relido: ..."
extern const char* const statusReloadFailed;    // " Erro ao reler o arquivo: ..."
extern const char* const statusFileChanging;    // " O arquivo continua mudando: ..."
extern const char* const statusFileChangedKept; // " O arquivo mudou no disco: ..."
extern const char* const statusFileGone;        // " O arquivo nao existe mais: ..."
// After a load or a reload of a model whose primitives all lack area (model_area.h), in place of the texts
// of a model read: " Modelo lido, mas nenhuma primitiva tem area: a vista fica vazia. "
extern const char* const statusNoArea;

void openModelAt(const char* path); // Ctrl+O with the path chosen: error boxes, status line, fitted view

const std::string& shownModelPath(); // the shown model's file, or "" when the model is no file's
// The model was just written to path: that file is the shown model's now (title, watch), and the file found
// there is the program's own until it changes again. The status line says so.
void noteModelSaved(const std::string& path);
void showModelTitle(); // the title for the shown file and whether its heights are saved
