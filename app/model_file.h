// model_file.h - choosing a model file (the first half of Ctrl+O) and keeping its path.
//
// chooseModelFile shows the toolkit's file dialog ("Prizma: Dialogo para selecionar arquivo", filter "*.*")
// modally and gives the chosen path; a cancelled dialog chooses nothing. The file is then read by openModelAt
// (model_open.h), which keeps the path in fileNameBuffer and says why when it cannot be opened.
#pragma once

#include <string>

constexpr int FILE_NAME_CAPACITY = 4096; // bytes, the terminator included
extern char fileNameBuffer[FILE_NAME_CAPACITY];

// The file dialog for mode "r" ("OPEN") or any other mode ("SAVE"); true and the path when one was chosen.
bool chooseModelFile(const char* mode, std::string& path);
// Keeps a path chosen elsewhere (the dialog, the command line, a drop) in fileNameBuffer; false when it does
// not fit (no file system opens a path that long either).
bool keepModelPath(const char* path);
