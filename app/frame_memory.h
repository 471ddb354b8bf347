// frame_memory.h - how the process's allocator treats the blocks a software OpenGL renderer takes and frees
// on every frame.
#pragma once

// Mesa's software renderer allocates and frees large blocks on every frame. By default the C library gives
// such blocks back to the system at once and takes them again page by page, and on a model of a few hundred
// thousand primitives those page faults cost most of a frame (a quarter-million model redrew in 6.5 s
// instead of 1.7 s). After this call blocks of up to 32 MB come from the heap, and up to 256 MB freed at its
// top stay there for the next frame. Call it once, before the first frame.
void keepFreedMemoryForReuse();
