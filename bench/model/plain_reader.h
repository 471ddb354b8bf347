// plain_reader.h - the model file reader written the plain stdio way, the yardstick for the real one: fgetc
// looks for each "%", fscanf reads the keyword and every operand. It builds the same model list.
#pragma once

#include <cstdio>

// Reads a model file like readModel (without its operand checks); 1 when END was read, else 0.
int plainReadModel(FILE* stream);
