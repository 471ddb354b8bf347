// VglCamera.cpp - camera state, setters, model transforms and the zoom stack (see VglCamera.h).
// The view window and the matrices are computed in VglCameraProjection.cpp.
#include "vgl/VglCamera.h"

// Stores what the camera is told and leaves the computing for later: setters record parameters,
// movement calls build an increment and hand it to ApplyTransform, and zoom calls edit or walk a
// history of views. Changes that affect the view end in Invalidate, which only clears flags, so
// the window is recomputed when next needed. Operations that need current window figures call
// EnsureWindow first. The model and zoom stacks must each keep one entry, because indexing an
// empty DsArray yields zero bytes, not an identity matrix or a scale of 1.
void VglCamera::ZoomStack::Clear() {
    data.Truncate(0);
    data.Append(ZoomData{1.0f, 0.0f, 0.0f});
    current = 0;
}

// The stored box is the cube -1..1 until SetBox, so a fit without a box still sees something; the stored
// parallel window is the same cube seen from the default eye.
VglCamera::VglCamera() {
    const float cube[6] = {-1, 1, -1, 1, -1, 1};
    const float window0[6] = {-1, -1, -1, 1, 1, 1};
    for (int i = 0; i < 6; ++i)
        orthoWindow[i] = window0[i];
    modelStack.Append(AlgMatrix());
    zoomStack.Clear();
    SetBox(cube[0], cube[1], cube[2], cube[3], cube[4], cube[5]);
    // Clearing the flag lets the first SetBox from outside take effect even if it passes this same
    // cube.
    boxSet = false;
    // The window array has no initialiser, so it is filled here before GetWindow can expose it.
    ComputeWindow();
    Invalidate();
}

VglCamera::~VglCamera() = default;

// GetModelview is virtual, so a derived camera that overrides it changes this result too.
AlgMatrix& VglCamera::GetViewMatrix(AlgMatrix& m) {
    GetModelview(m);
    return m;
}

// ---- Setters ---------------------------------------------------------------------------------------------

void VglCamera::SetOrtho(bool on) {
    ortho = on;
    Invalidate();
}

void VglCamera::SetUp(float x, float y, float z) {
    up = AlgVector(x, y, z);
    up.Normalize();
    Invalidate();
}

void VglCamera::SetAngle(float degrees) {
    if (degrees == angle) return;
    angle = degrees;
    Invalidate();
}

void VglCamera::SetAspect(float ratio) {
    if (ratio == aspect) return;
    aspect = ratio;
    Invalidate();
}

void VglCamera::SetWindowPan(float fx, float fy) {
    if (fx == windowPanX && fy == windowPanY) return;
    windowPanX = fx;
    windowPanY = fy;
    Invalidate();
}

// The null check matters because Normalize leaves a null vector unchanged, which would store a
// view direction that points nowhere.
void VglCamera::SetViewDir(float x, float y, float z) {
    if (x == 0.0f && y == 0.0f && z == 0.0f) return;
    viewDir = AlgVector(x, y, z);
    viewDir.Normalize();
    Invalidate();
}

void VglCamera::SetFitFactor(float factor) {
    if (factor == 0.0f || factor == fitFactor) return;
    fitFactor = factor;
    Invalidate();
}

// Switching the fit off keeps the last fitted (widened) depth range as the explicit one.
void VglCamera::SetAutoFit(bool on) {
    if (on == autoFit) return;
    if (!on) {
        // Must run while autoFit is still true, otherwise a stale window would be recomputed
        // without the fit and its depth range lost.
        EnsureWindow();
        zNear = window[kNear];
        zFar = window[kFar];
    }
    autoFit = on;
    Invalidate();
}

void VglCamera::SetBox(float xmin, float xmax, float ymin, float ymax, float zmin, float zmax) {
    const AlgVector low(xmin, ymin, zmin), high(xmax, ymax, zmax);
    // Corners 0 and 6 are diagonally opposite and fix the whole box, so comparing them suffices.
    // An unchanged box returns here and keeps the user's transform and zoom.
    if (boxSet && boxCorners[0] == low && boxCorners[6] == high) return;
    boxCenter = AlgVector((xmin + xmax) * 0.5f, (ymin + ymax) * 0.5f, (zmin + zmax) * 0.5f);
    boxCorners[0] = AlgVector(xmin, ymin, zmin);
    boxCorners[1] = AlgVector(xmax, ymin, zmin);
    boxCorners[2] = AlgVector(xmax, ymax, zmin);
    boxCorners[3] = AlgVector(xmin, ymax, zmin);
    boxCorners[4] = AlgVector(xmin, ymin, zmax);
    boxCorners[5] = AlgVector(xmax, ymin, zmax);
    boxCorners[6] = AlgVector(xmax, ymax, zmax);
    boxCorners[7] = AlgVector(xmin, ymax, zmax);
    boxSet = true;
    if (autoFit) { // a new scene: start again from its fitted view
        ResetTransform();
        zoomStack.Clear();
        Invalidate();
    }
}

void VglCamera::SetStereoEye(int eye) {
    stereoEye = eye;
}

void VglCamera::SetViewMatrix(const AlgMatrix& m) {
    if (m == viewMatrix) return;
    viewMatrix = m;
    Invalidate();
}

void VglCamera::SetTransformFilter(TransformFilter filter, void* data) {
    transformFilter = filter;
    transformFilterData = data;
}

void VglCamera::Reset() {
    ResetTransform();
    zoomStack.Clear();
    Invalidate();
}

AlgVector VglCamera::GetBoxCenter() const {
    const AlgVector& a = boxCorners[0];
    const AlgVector& b = boxCorners[6];
    return AlgVector((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f);
}

// ---- Model transforms ------------------------------------------------------------------------------------

void VglCamera::ApplyTransform(const AlgMatrix& m) {
    // Kept by value, since Top() is a reference to the entry about to change.
    const AlgMatrix old = Top();
    Top().PreMultiply(m);
    // The filter receives no matrix: it is asked once the product is already on the stack, so it
    // can inspect the candidate through GetTransform. Without a filter every increment is
    // accepted.
    if (transformFilter && transformFilter(transformFilterData) == 0) {
        Top() = old; // refused: the last accepted increment stays
        return;
    }
    previousTop = old;
    lastIncrement = m;
    Invalidate();
}

// Affects only the top entry; matrices pushed beneath it remain, and the depth does not change.
void VglCamera::ResetTransform() {
    previousTop = Top();
    lastIncrement.Identity();
    Top().Identity();
    Invalidate();
}

void VglCamera::PushTransform() {
    // The local copy is needed because Append takes a reference and may reallocate the block,
    // which would leave a reference to the old top dangling. The duplicate leaves the view as it
    // was, so nothing is invalidated.
    const AlgMatrix top = Top();
    modelStack.Append(top);
    previousTop = top;
    lastIncrement.Identity();
}

bool VglCamera::PopTransform() {
    if (modelStack.Size() <= 1) return false;
    modelStack.Truncate(modelStack.Size() - 1);
    previousTop = Top();
    lastIncrement.Identity();
    Invalidate();
    return true;
}

void VglCamera::MoveView(float x, float y, float z) {
    AlgMatrix m;
    // Moving the viewer one way shifts the scene the other way: x = 2 translates the model by -2.
    // TurnView negates its angle for the same reason.
    m.Translate(-x, -y, -z);
    ApplyTransform(m);
}

void VglCamera::TurnView(float degrees, float x, float y, float z) {
    AlgMatrix m;
    m.Rotate(-degrees, x, y, z);
    ApplyTransform(m);
}

// In a perspective view the window is measured on the near plane; k carries it to the focal plane, so the
// scene under the pointer moves with it.
void VglCamera::Pan(float fx, float fy, float fz) {
    EnsureWindow();
    // With focalDistance 10 and a near plane at 2, k is 5; on a window 1 wide, fx = 0.1 then moves
    // the scene by 0.5.
    const float k = ortho ? 1.0f : focalDistance / window[kNear];
    const float w = window[kRight] - window[kLeft], h = window[kTop] - window[kBottom];
    const float d = window[kFar] - window[kNear];
    AlgMatrix m;
    m.Translate(k * fx * w, k * fy * h, fz * d);
    ApplyTransform(m);
}

void VglCamera::RotateAboutFocus(float degrees, float x, float y, float z) {
    EnsureWindow();
    AlgMatrix m;
    // Eye coordinates look down negative z, so this pivot lies straight ahead of the eye at the
    // focal distance.
    m.RotateAbout(degrees, x, y, z, 0.0f, 0.0f, -focalDistance);
    ApplyTransform(m);
}

void VglCamera::ScaleAboutFocus(float sx, float sy, float sz) {
    EnsureWindow();
    AlgMatrix m;
    m.ScaleAbout(sx, sy, sz, 0.0f, 0.0f, -focalDistance);
    ApplyTransform(m);
}

void VglCamera::RepeatLastTransform() {
    // Copied because ApplyTransform takes a reference and assigns lastIncrement itself. After a
    // push, pop or reset the increment is the identity, so repeating leaves the matrix unchanged.
    const AlgMatrix increment = lastIncrement;
    ApplyTransform(increment);
}

// ---- Zoom stack ------------------------------------------------------------------------------------------

void VglCamera::ZoomIn(float factor, float u, float v) {
    const ZoomData e = zoomStack.data[zoomStack.current];
    zoomStack.data.Truncate(zoomStack.current + 1); // the forward history is discarded
    // Offsets are divided by the old scale because u and v span only the visible part. From scale
    // 2 centred at 0, factor 2 at u = 0.75 gives scale 4 and cx = 0.25 / 2 = 0.125.
    zoomStack.data.Append(
        ZoomData{e.scale * factor, e.cx + (u - 0.5f) / e.scale, e.cy + (v - 0.5f) / e.scale});
    ++zoomStack.current;
    Invalidate();
}

bool VglCamera::ZoomBack() {
    if (!CanZoomBack()) return false;
    --zoomStack.current;
    Invalidate();
    return true;
}

bool VglCamera::ZoomForward() {
    if (!CanZoomForward()) return false;
    ++zoomStack.current;
    Invalidate();
    return true;
}

// Edits the current entry in place, so ZoomBack does not undo it as a separate step. Subtracting
// moves the window against the drag, and the picture follows it: du = 0.1 at scale 2 lowers cx by
// 0.05.
void VglCamera::ZoomPan(float du, float dv) {
    if (du == 0.0f && dv == 0.0f) return;
    ZoomData& e = zoomStack.data[zoomStack.current];
    e.cx -= du / e.scale;
    e.cy -= dv / e.scale;
    Invalidate();
}

void VglCamera::ZoomScale(float factor) {
    if (factor == 1.0f) return;
    zoomStack.data[zoomStack.current].scale *= factor;
    Invalidate();
}

bool VglCamera::IsZoomed() {
    // Any later entry counts as zoomed, whatever its values; entry 0 counts only once ZoomPan or
    // ZoomScale has altered it.
    if (zoomStack.current > 0) return true;
    const ZoomData& e = zoomStack.data[0];
    return e.scale != 1.0f || e.cx != 0.0f || e.cy != 0.0f;
}
