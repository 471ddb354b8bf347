// frame_memory.cpp - the allocator's settings for a process that draws with OpenGL (see frame_memory.h).
#include "app/frame_memory.h"

#include <malloc.h>

void keepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

void giveBackFreedMemory() {
    malloc_trim(0);
}
