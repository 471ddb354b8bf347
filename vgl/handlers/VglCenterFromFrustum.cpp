// VglCenterFromFrustum.cpp - see VglCenterFromFrustum.h.
//
// From a hit depth to the centre. The hit's minimum depth d is an unsigned window depth (0 near, 2^32 - 1
// far); wd = d / 2^32 is the depth in [0, 1) and zn = 2·wd - 1 the normalised device depth. U, the inverse
// of projection · model-view, carries device points back to the world: P = U(0, 0, zn) is the point on the
// view axis at the hit's depth, N = U(0, 0, -1) the axis on the near plane, and A = U(-1, 1, zn),
// B = U(-1, -1, zn), C = U(1, -1, zn) three corners of the view rectangle at that depth. The centre is
// P + normalised(P - N) · (|B - C| + |A - B|) / 4.
#include "vgl/handlers/VglCenterFromFrustum.h"

#include <GL/gl.h>

#include "vgl/AlgMatrix.h"
#include "vgl/VglCamera.h"
#include "vgl/VglViewSurface.h"

VglCenterFromFrustum::VglCenterFromFrustum(VglViewSurface* surface, int bufferSize)
    : canvas(surface), selection(surface) {
    selection.SetBufferSize(bufferSize);
    selection.SetRenderer(this);
    selection.SetProcessor(this);
}

VglCenterFromFrustum::~VglCenterFromFrustum() = default;

void VglCenterFromFrustum::SetRenderFunc(VglRenderFunc fn, void* data) {
    renderFunc = fn;
    renderData = data;
}

void VglCenterFromFrustum::Render() {
    if (renderFunc) {
        renderFunc(renderData);
        return;
    }
    VglRedrawFunc redraw = canvas ? canvas->GetRedrawFunc() : nullptr;
    if (!redraw) return;
    glInitNames();
    glPushName(0);
    redraw(canvas->GetRedrawData());
    glPopName();
}

bool VglCenterFromFrustum::PickAround(double fraction) {
    if (!canvas) return false;
    int x = 0, y = 0, width = 0, height = 0;
    canvas->GetViewport(x, y, width, height);
    selection.SetPickSize(width * fraction, height * fraction);
    Clear();
    selection.Pick(this, this, 0.5f, 0.5f);
    return GetFound() != nullptr;
}

bool VglCenterFromFrustum::PickAll() {
    Clear();
    selection.SelectAll(this, this);
    return GetFound() != nullptr;
}

bool VglCenterFromFrustum::ComputeCenter(float* x, float* y, float* z) {
    VglCamera* camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera) return false;
    if (!PickAround(kInnerRegion) && !PickAround(kOuterRegion) && !PickAll()) return false;

    const double windowDepth = static_cast<double>(GetFound()->minDepth) / 4294967296.0; // d / 2^32
    const float zn = static_cast<float>(2.0 * windowDepth - 1.0);
    AlgMatrix toWorld, modelview;
    camera->GetProjection(toWorld);
    camera->GetModelview(modelview);
    toWorld.Multiply(modelview);
    if (!toWorld.Invert()) return false; // a degenerate camera maps no point back
    const AlgVector onAxis = toWorld.TransformPoint(AlgVector(0, 0, zn));
    const AlgVector nearAxis = toWorld.TransformPoint(AlgVector(0, 0, -1));
    const AlgVector topLeft = toWorld.TransformPoint(AlgVector(-1, 1, zn));
    const AlgVector bottomLeft = toWorld.TransformPoint(AlgVector(-1, -1, zn));
    const AlgVector bottomRight = toWorld.TransformPoint(AlgVector(1, -1, zn));

    AlgVector dir = AlgVector::Subtract(onAxis, nearAxis);
    dir.Normalize();
    const float width = AlgVector::Subtract(bottomLeft, bottomRight).Length();
    const float height = AlgVector::Subtract(topLeft, bottomLeft).Length();
    const float size = (width + height) * 0.5f;
    const AlgVector center = AlgVector::Add(onAxis, AlgVector::Scale(dir, size * 0.5f));
    *x = center.x;
    *y = center.y;
    *z = center.z;
    return true;
}
