// VglSelection.cpp - OpenGL selection runs and hit parsing (see VglSelection.h).
//
// The pick centre is a whole pixel: px = int(viewport width · x) + viewport x, likewise py, so a point
// (0.99, 0.99) on a 401 x 301 canvas picks around (396, 297). The pick projection is
// gluPickMatrix(px, py, w, h, viewport) · camera projection, so the renderer's geometry goes through the
// camera's own transforms and only the region is narrowed.
//
// Hit records, as OpenGL writes them: [name count, min depth, max depth, names...]. Record j starts where
// record j - 1 ended (3 + its name count words on), so records with 0, 1 and 3 names sit at offsets 0, 3
// and 7.
#include "vgl/handlers/VglSelection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "vgl/AlgMatrix.h"
#include "vgl/VglCamera.h"
#include "vgl/VglCanvas.h"
#include "vgl/handlers/VglSelectionHitsProcessor.h"
#include "vgl/handlers/VglSelectionRenderer.h"

static_assert(sizeof(GLuint) == sizeof(std::uint32_t), "selection words are GLuints");

namespace {

void pushBothMatrices() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
}

void popBothMatrices() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

} // namespace

VglSelection::VglSelection(VglViewSurface* surface) : canvas(surface) {
    SetBufferSize(kDefaultBufferSize);
}

VglSelection::~VglSelection() = default;

void VglSelection::SetPickSize(double width, double height) {
    pickWidth = width;
    pickHeight = height;
}

void VglSelection::SetBufferSize(int words) {
    if (words < 1) return;
    bufferSize = words;
    buffer.assign(static_cast<size_t>(words), 0u);
    hits.assign(static_cast<size_t>(std::max(kMinHitTable, words / 3)), VglSelectionHit());
}

void VglSelection::MakeCanvasCurrent() {
    if (canvas && canvas->IsCanvas()) static_cast<VglCanvas*>(canvas)->MakeCurrent();
}

void VglSelection::EnterSelectMode() {
    glSelectBuffer(bufferSize, buffer.data());
    glRenderMode(GL_SELECT);
}

// ---- Runs --------------------------------------------------------------------------------------------------

void VglSelection::BeginPick(float x, float y, double width, double height) {
    MakeCanvasCurrent();
    GLint viewport[4];
    if (canvas && canvas->IsCanvas()) {
        canvas->GetViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    } else {
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    const int px = static_cast<int>(static_cast<float>(viewport[2]) * x) + viewport[0];
    const int py = static_cast<int>(static_cast<float>(viewport[3]) * y) + viewport[1];
    pushBothMatrices();
    VglCamera* camera = canvas ? canvas->GetCamera() : nullptr;
    AlgMatrix projection;
    if (camera)
        camera->GetProjection(projection);
    else
        glGetFloatv(GL_PROJECTION_MATRIX, projection.m);
    glLoadIdentity();
    gluPickMatrix(px, py, width, height, viewport);
    glMultMatrixf(projection.Data());
    glMatrixMode(GL_MODELVIEW);
    if (camera) {
        AlgMatrix modelview;
        camera->GetModelview(modelview);
        glLoadMatrixf(modelview.Data());
    }
    EnterSelectMode();
}

int VglSelection::EndSelect(VglSelectionHitsProcessor* hitsProcessor) {
    const int records = glRenderMode(GL_RENDER);
    if (records < 0) return records; // overflow: nothing parsed, the processor keeps its last result
    const int count = ParseHits(records);
    return hitsProcessor ? hitsProcessor->ProcessHits(hits.data(), count) : count;
}

int VglSelection::Pick(VglSelectionRenderer* r, VglSelectionHitsProcessor* p, float x, float y) {
    BeginPick(x, y, pickWidth, pickHeight);
    if (r) r->Render();
    const int result = EndSelect(p);
    popBothMatrices();
    return result;
}

int VglSelection::SelectAll(VglSelectionRenderer* r, VglSelectionHitsProcessor* p) {
    MakeCanvasCurrent();
    pushBothMatrices();
    VglCamera* camera = canvas ? canvas->GetCamera() : nullptr;
    if (camera) {
        AlgMatrix projection, modelview;
        camera->GetProjection(projection);
        camera->GetModelview(modelview);
        glLoadMatrixf(projection.Data());
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(modelview.Data());
    } else {
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
    }
    EnterSelectMode();
    if (r) r->Render();
    const int result = EndSelect(p);
    popBothMatrices();
    return result;
}

int VglSelection::SelectInVolume(VglSelectionRenderer* r, VglSelectionHitsProcessor* p, const AlgVector& eye,
                                 const AlgVector& dir, float halfWidth, float halfHeight, float depth) {
    const AlgVector up = VolumeUp(dir);
    if (up.x == 0.0f && up.y == 0.0f && up.z == 0.0f) return 0; // no direction to look along
    MakeCanvasCurrent();
    pushBothMatrices();
    glLoadIdentity();
    glOrtho(-halfWidth, halfWidth, -halfHeight, halfHeight, 0.0, depth);
    gluLookAt(eye.x, eye.y, eye.z, eye.x + dir.x, eye.y + dir.y, eye.z + dir.z, up.x, up.y, up.z);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    EnterSelectMode();
    if (r) r->Render();
    const int result = EndSelect(p);
    popBothMatrices();
    return result;
}

// ---- Hits ----------------------------------------------------------------------------------------------

// OpenGL never writes a record past the buffer; the bounds are checked anyway, so a corrupt count cannot
// lead the walk outside it.
int VglSelection::ParseHits(int records) {
    const size_t words = buffer.size();
    size_t i = 0;
    int j = 0;
    for (; j < records && j < GetHitCapacity(); ++j) {
        if (i + 3 > words) break;
        const std::uint32_t nameCount = buffer[i];
        if (nameCount > words - i - 3) break;
        VglSelectionHit& hit = hits[static_cast<size_t>(j)];
        hit.nameCount = static_cast<int>(nameCount);
        hit.minDepth = buffer[i + 1];
        hit.maxDepth = buffer[i + 2];
        hit.names = &buffer[i + 3];
        i += 3 + nameCount;
    }
    return j;
}

AlgVector VglSelection::VolumeUp(const AlgVector& dir) {
    AlgVector forward = dir;
    if (forward.Normalize() == 0.0f) return AlgVector();
    AlgVector up = AlgVector::Cross(AlgVector::Cross(forward, AlgVector(0, 0, 1)), forward);
    if (up.x == 0.0f && up.y == 0.0f && up.z == 0.0f)
        up = AlgVector::Cross(AlgVector::Cross(forward, AlgVector(0, 1, 0)), forward);
    return up;
}
