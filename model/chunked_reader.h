// chunked_reader.h - a large model file read in parallel: split into chunks, parsed on several threads, and
// applied to the model list in file order, with the same result as the serial reader, byte for byte.
//
// The file is cut before lines that begin "%CREATE." (the first such line at or after every chunkBytes;
// chunk 0 begins where the stream stands). Each chunk is parsed on its own (model_commands.h) into steps as
// far as it can be without the model: to its end, to END, or to the first command that fails, runs into
// the chunk's end or needs a current primitive from an earlier chunk. As a chunk begins with a creation, and
// every character before it is a line break, a chunk parsed to its end leaves the serial reader exactly at
// the next chunk's "%", with nothing carried over but the current primitive, which the next chunk's
// creation replaces: so the chunks' steps, applied in file order, do what the serial reader does. Where a
// chunk stopped early (and after the last one, when the file ends before END), the serial reader goes on from
// where the chunk's steps end, with the current primitive the steps left and the line and column of that
// place, so that every failure is the serial reader's own: the first in file order, in the same words and
// place.
//
// Only a stream that reads a regular file is read this way (each chunk through a scanner of its own, with
// pread, so that no copy of the file's text is held); any other stream, or a file of fewer than two chunks,
// is read by the serial reader alone. Steps
// are held for at most a few chunks per thread, and the buffers of applied chunks are reused. When the
// primitives take the last of the memory, so that not even the serial reader's buffer can be had where it
// would go on, the fault is a Memory fault without a place ("there is not enough memory to read the file").
#pragma once

#include <cstddef>
#include <cstdio>

#include "model/model_fault.h"

constexpr size_t CHUNK_BYTES = 64 * 1024; // the chunk size of readModel: its steps stay in the cache

// Threads for reading: the processors this process may run on, at most 8.
int readerThreads();
// readModel on chunks of about chunkBytes (>= 1) on up to threads threads (the calling one among them); 1
// thread parses the chunks one after another.
ModelFault readModelInChunks(FILE* stream, size_t chunkBytes, int threads);
