// VglCamera.h - how the scene is seen: viewing transform, projection, fitting, model transforms, zoom.
//
// The camera holds the eye (position, target, up), a perspective projection with a vertical view angle or a
// parallel one, the near and far planes, an optional automatic fit of the view to the scene box, a stack of
// model transforms that the interaction handlers accumulate (in eye coordinates, after the viewing
// transform), a zoom stack that narrows the view window, and the parameters of a stereo pair. Angles are in
// degrees, everything is single precision.
//
// Caching: every setter that changes something clears projectionValid and frustumValid. The view window and
// the stereo results are recomputed when a matrix is next asked for (GetProjection sets projectionValid), the
// frustum when the eye point is next asked for. GetProjection and GetModelview rebuild their matrix from the
// cached window on every call.
//
// Fitting (autoFit on): the eye looks along viewDir at the centre of the box from the distance at which the
// box's bounding sphere fills the view angle; the depth range of the window is widened around its geometric
// mean until far/near is 500, while zNear and zFar keep the tight values.
#pragma once

#include "vgl/AlgMatrix.h"
#include "vgl/AlgVector.h"
#include "vgl/DsArray.h"
#include "vgl/VglFrustum.h"

class VglCamera {
public:
    // Fit modes: fill the view with the box's bounding sphere, or with its extents along the view axes.
    static constexpr int kFitSphere = 1;
    static constexpr int kFitExtents = 2;
    // Indices into the view window (the arguments of glFrustum / glOrtho, in this order).
    enum WindowIndex { kLeft = 0, kBottom = 1, kNear = 2, kRight = 3, kTop = 4, kFar = 5 };

    // One entry of the zoom history: magnification and the zoomed window's centre, as an offset from the
    // full window's centre in fractions of its width and height.
    struct ZoomData {
        float scale;
        float cx;
        float cy;
    };
    struct ZoomStack {
        int current = 0;
        DsArray<ZoomData> data;
        void Clear(); // exactly one entry (1, 0, 0), current 0
    };
    using TransformFilter = int (*)(void* data); // non-zero approves a model transform

    VglCamera(); // defaults; the frustum starts from whatever GL matrices are current

    // ---- Virtual operations, in slot order -------------------------------------------------------------
    virtual const char* GetClassName() { return "Camera"; }
    virtual ~VglCamera();
    virtual AlgMatrix& GetViewMatrix(AlgMatrix& m); // GetModelview into m; returns m
    virtual void GetModelview(AlgMatrix& m); // stereo shift · viewMatrix · model transform · look-at

    // ---- Setters ---------------------------------------------------------------------------------------
    void SetOrtho(bool on);
    void SetUp(float x, float y, float z);      // normalised
    void SetAngle(float degrees);               // vertical view angle
    void SetAspect(float ratio);                // width / height
    void SetWindowPan(float fx, float fy);      // fractions of the window's width and height
    void SetViewDir(float x, float y, float z); // ignored when all are 0
    void SetFitFactor(float factor);            // ignored when 0
    void SetAutoFit(bool on);                   // off: zNear, zFar take the window's depth range
    void SetBox(float xmin, float xmax, float ymin, float ymax, float zmin, float zmax);
    void SetStereoEye(int eye);             // -1 left, 0 mono, +1 right; no invalidation
    void SetViewMatrix(const AlgMatrix& m); // extra transform used by a physical screen
    void SetTransformFilter(TransformFilter filter, void* data);
    void Reset(); // model transform and zoom history cleared

    // ---- Queries ---------------------------------------------------------------------------------------
    void GetProjection(AlgMatrix& m);
    void Load();                    // GL projection and model-view become GetProjection and GetModelview
    AlgVector GetBoxCenter() const; // midpoint of corners 0 and 6
    float GetFocalDistance();       // distance from the eye to the plane of interest
    AlgVector GetEyePoint();        // the eye in world coordinates (the origin for a parallel view)
    AlgVector BoxExtents() const;   // fit mode 2: extents along the view axes, matched to the aspect

    // ---- Model transforms (eye coordinates) ------------------------------------------------------------
    void ApplyTransform(const AlgMatrix& m); // top <- M·top, unless the filter refuses
    void ResetTransform();
    void PushTransform();
    bool PopTransform(); // false when only one entry is left (that one is never removed)
    void MoveView(float x, float y, float z);
    void TurnView(float degrees, float x, float y, float z);
    void Pan(float fx, float fy, float fz); // fractions of the window's width, height and depth
    void RotateAboutFocus(float degrees, float x, float y, float z);
    void ScaleAboutFocus(float sx, float sy, float sz);
    void RepeatLastTransform();
    const AlgMatrix& GetTransform() { return modelStack.Last(); }
    const AlgMatrix& GetPreviousTransform() const { return previousTop; }
    const AlgMatrix& GetLastIncrement() const { return lastIncrement; }
    int GetTransformDepth() const { return modelStack.Size(); }

    // ---- Zoom stack ------------------------------------------------------------------------------------
    void ZoomIn(float factor, float u, float v); // u, v: the new centre, normalised in the current view
    bool ZoomBack();
    bool ZoomForward();
    void ZoomPan(float du, float dv);
    void ZoomScale(float factor);
    bool IsZoomed();
    bool CanZoomBack() const { return zoomStack.current > 0; }
    bool CanZoomForward() const { return zoomStack.current < zoomStack.data.Size() - 1; }
    ZoomData GetZoom() { return zoomStack.data[zoomStack.current]; }

    // ---- Read access to the state ----------------------------------------------------------------------
    bool IsProjectionValid() const { return projectionValid; }
    bool IsFrustumValid() const { return frustumValid; }
    bool IsOrtho() const { return ortho; }
    bool IsAutoFit() const { return autoFit; }
    bool IsBoxSet() const { return boxSet; }
    int GetStereoEye() const { return stereoEye; }
    float GetAngle() const { return angle; }
    float GetAspect() const { return aspect; }
    float GetNear() const { return zNear; }
    float GetFar() const { return zFar; }
    float GetFitFactor() const { return fitFactor; }
    float GetEyeSeparation() const { return eyeSeparation; }
    float GetConvergenceDistance() const { return convergenceDistance; }
    float GetWindowShift() const { return windowShift; }
    const AlgVector& GetPosition() const { return position; }
    const AlgVector& GetTarget() const { return target; }
    const AlgVector& GetUp() const { return up; }
    const AlgVector& GetViewDir() const { return viewDir; }
    const AlgVector& GetBoxCorner(int i) const { return boxCorners[i & 7]; }
    const float* GetWindow() const { return window; } // left, bottom, near, right, top, far

    VglCamera(const VglCamera&) = delete;
    VglCamera& operator=(const VglCamera&) = delete;

private:
    void Invalidate() { projectionValid = frustumValid = false; }
    void EnsureWindow(); // ComputeWindow when the cache is stale, without marking it valid
    void ComputeWindow();
    void FitWindow(float& width, float& height); // the autoFit part of ComputeWindow
    void ComputeStereo();
    AlgMatrix& Top() { return modelStack.Last(); }

    bool projectionValid = false;
    bool frustumValid = false;
    bool ortho = false;
    bool autoFit = false;
    bool boxSet = false;
    bool stereoLimit = false; // not used by this system
    int fitMode = kFitSphere; // kFitSphere or kFitExtents
    int stereoEye = 0;
    int headlight = 0; // a GL light placed at the eye by Load; 0 for none
    float angle = 45.0f;
    float aspect = 1.0f;
    float zNear = 1.0f;
    float zFar = 1000.0f;
    float fitFactor = 1.0f;
    float windowPanX = 0.0f;
    float windowPanY = 0.0f;
    float focalDistance = 1.0f;
    float stereoNegativeAngle = -1.5f;
    float stereoPositiveAngle = 1.5f;
    float screenWidth = 1.0f;
    float viewerDistance = 1.0f;
    float convergence = -1.0f;
    float convergenceDistance = 0.0f;
    float eyeSeparation = 0.0f;
    float windowShift = 0.0f;
    AlgVector position{0.0f, 0.0f, 0.0f};
    AlgVector target{0.0f, 0.0f, -1.0f};
    AlgVector up{0.0f, 1.0f, 0.0f};
    AlgVector viewDir{0.0f, 0.0f, -1.0f};
    AlgVector boxCenter{0.0f, 0.0f, 0.0f};
    AlgVector boxCorners[8];
    DsArray<AlgMatrix> modelStack;
    AlgMatrix previousTop;
    AlgMatrix lastIncrement;
    AlgMatrix viewMatrix;
    float window[6];      // indexed by kLeft .. kFar
    float orthoWindow[6]; // the same order
    TransformFilter transformFilter = nullptr;
    void* transformFilterData = nullptr;
    ZoomStack zoomStack;
    VglFrustum frustum;
};
