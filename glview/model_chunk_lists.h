// model_chunk_lists.h - the model's solids split into display lists of a fixed number of primitives, so that
// a change to one primitive recompiles its own chunk rather than the whole model.
//
// The primitives are taken front to back along the model list in runs of MODEL_CHUNK; chunk i holds the
// primitives i * MODEL_CHUNK to (i + 1) * MODEL_CHUNK - 1 and is compiled into display list base + i of one
// block of lists. Calling the chunks in order issues exactly the commands of drawing the model in one pass,
// so the picture is the same. The block belongs to the GL context current when it was compiled; a refresh
// in a context that does not know the block (or after the model's length changed) compiles every chunk.
#pragma once

class Prm;

constexpr int MODEL_CHUNK = 1024; // primitives per chunk list

// Compiles every chunk of the current model into a new block of lists (the previous block is released) and
// returns the number of chunks (0 without a model).
int compileModelChunks();
void releaseModelChunks(); // releases the block of lists (its context must be current)
// Recompiles the chunks that hold a and b (either may be null); false when the block does not fit the
// model (never compiled, another context, another length) and nothing was done.
bool recompileChunksOf(const Prm* a, const Prm* b);
// Calls every chunk list in order (inside the compile of display list 1).
void callModelChunks();
