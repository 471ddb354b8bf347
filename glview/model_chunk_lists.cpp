// model_chunk_lists.cpp - the model's chunk display lists (see model_chunk_lists.h).
#include "glview/model_chunk_lists.h"

#include <GL/gl.h>

#include "glview/prm_look_gl.h"
#include "model/model_list.h"
#include "model/prm.h"

namespace {

GLuint chunkBase = 0;  // first list of the block, 0: none
int chunkCount = 0;    // lists in the block
long chunkedPrims = 0; // length of the model when the block was compiled

// Compiles chunk `index`, whose first primitive is `first`; returns the primitive after the chunk.
Prm* compileChunk(int index, Prm* first) {
    glNewList(chunkBase + static_cast<GLuint>(index), GL_COMPILE);
    Prm* p = first;
    for (int i = 0; i < MODEL_CHUNK; ++i) {
        drawPrmGL(*p);
        p = p->next;
        if (p == modelHead) break;
    }
    glEndList();
    return p;
}

// Index of p's chunk, or -1 when p is not in the model.
int chunkOf(const Prm* p) {
    const long i = modelIndexOf(p);
    return i < 0 ? -1 : static_cast<int>(i / MODEL_CHUNK);
}

// The first primitive of chunk `index`.
Prm* chunkStart(int index) {
    Prm* p = modelHead;
    for (long i = 0; i < static_cast<long>(index) * MODEL_CHUNK; ++i)
        p = p->next;
    return p;
}

} // namespace

void releaseModelChunks() {
    if (chunkBase != 0 && glIsList(chunkBase)) glDeleteLists(chunkBase, chunkCount);
    chunkBase = 0;
    chunkCount = 0;
    chunkedPrims = 0;
}

int compileModelChunks() {
    releaseModelChunks();
    const long length = modelLength();
    if (length == 0) return 0;
    const int count = static_cast<int>((length + MODEL_CHUNK - 1) / MODEL_CHUNK);
    chunkBase = glGenLists(count);
    if (chunkBase == 0) return 0;
    chunkCount = count;
    chunkedPrims = length;
    Prm* p = modelHead;
    for (int i = 0; i < count; ++i)
        p = compileChunk(i, p);
    return count;
}

bool recompileChunksOf(const Prm* a, const Prm* b) {
    if (chunkBase == 0 || !glIsList(chunkBase) || modelLength() != chunkedPrims) return false;
    const int ia = chunkOf(a), ib = chunkOf(b);
    if (ia >= 0) compileChunk(ia, chunkStart(ia));
    if (ib >= 0 && ib != ia) compileChunk(ib, chunkStart(ib));
    return true;
}

void callModelChunks() {
    for (int i = 0; i < chunkCount; ++i)
        glCallList(chunkBase + static_cast<GLuint>(i));
}
