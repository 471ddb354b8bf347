// frame_memory.h - how the process's allocator treats the blocks a software OpenGL renderer takes and frees
// on every frame.
#pragma once

// Mesa's software renderer allocates and frees large blocks on every frame. By default the C library gives
// such blocks back to the system at once and takes them again page by page, and on a model of a few hundred
// thousand primitives those page faults cost most of a frame (a quarter-million model redrew in 6.5 s
// instead of 1.7 s). After this call blocks of up to 32 MB come from the heap, and up to 256 MB freed at its
// top stay there for the next frame. Call it once, before the first frame.
void keepFreedMemoryForReuse();
// The heap then also keeps the gaps between blocks of the canvas's size (2.2 MB for the 892 x 636 canvas):
// the software renderer's depth buffer, taken and freed for every snapshot it draws; the snapshot window's
// image, kept until the window is replaced; Mesa's own images of the windows.
// Their order changes from cycle to cycle (a window replaced, a model of another kind drawn another way), so
// now and then one of them no longer fits a gap and the heap's top moves up by about a block: the resident
// size grew in steps of 1 to 3 MB, on the cycles of a large model, though nothing leaks and nothing is kept
// for good. Each load or reload of a model file therefore gives every freed page back to the system
// (malloc_trim): what is resident after it is what is in use, and what the heap keeps is at most the gaps of
// one model's frames since. The next frame takes its blocks anew, once per load.
void giveBackFreedMemory();
