// model_file.h - choosing and opening a model file (the first half of Ctrl+O).
//
// openModelFile shows the toolkit's file dialog ("Prizma: Dialogo para selecionar arquivo", filter "*.*")
// modally and opens the chosen path for reading. A cancelled dialog gives null silently; a path that cannot
// be opened gives null after the message box " Mensagem de Erro " / "\n Nao foi possivel abrir arquivo! \n".
// The chosen path is kept in fileNameBuffer; a path too long for it is refused like one that cannot be opened
// (no file system opens a path that long either).
#pragma once

#include <cstdio>

constexpr int FILE_NAME_CAPACITY = 4096; // bytes, the terminator included
extern char fileNameBuffer[FILE_NAME_CAPACITY];

// The file dialog for mode "r" ("OPEN") or any other mode ("SAVE"); the stream opened with that mode, or null.
FILE* openModelFile(const char* mode);
// The second half of openModelFile for a path chosen elsewhere (the command line, a drop): keeps the path in
// fileNameBuffer and opens it, with the same message box when it cannot be opened.
FILE* openModelPath(const char* path, const char* mode);
