// VglCameraProjection.cpp - the camera's view window, stereo pair and matrices (see VglCamera.h).
//
// The view window is (left, bottom, near, right, top, far), the arguments of glFrustum or glOrtho.
//
// Fitting the bounding sphere (fit mode 1): a sphere of radius R seen under the half angle h fills the view
// from the distance D = R / sin h, so near = D - R and far = D + R hug the sphere. For a perspective view the
// window's width and height are worked out on the near plane and carried as slopes (divided by near) while
// the depth range is widened: when far / near < 500, both are scaled by k = sqrt(500·near/far) in opposite
// directions (near / k, far · k), which makes the ratio 500 and keeps the geometric mean. The slopes are then
// multiplied back by the widened near, so the picture does not change.
//
// Zoom and pan move the window afterwards: the current zoom entry narrows it by its scale around a centre
// offset by (cx, cy) window sizes; the pan shifts it by fractions of the unzoomed size.
#include "vgl/VglCamera.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kPi = 3.1415925f;                 // pi as the fitting and stereo formulas use it
constexpr float kDegreesToRadians = 0.017453292f; // for the unfitted perspective window
constexpr float kMinDepthRatio = 500.0f;          // a fitted window's far / near is widened to at least this
constexpr float kMaxParallax = 0.0315f;           // metres on the screen: the positive parallax budget's cap
constexpr float kFixedConvergenceEpsilon = 0.00001f; // a fixed convergence this close to near counts as near
const char* const kNoBoxMessage = "VGL: The box must be set in order to compute the fitting correctly.\n";

} // namespace

void VglCamera::EnsureWindow() {
    if (!projectionValid) ComputeWindow();
}

AlgVector VglCamera::BoxExtents() const {
    const AlgVector a = viewDir.Negate();
    AlgVector s = AlgVector::Cross(up, a);
    s.Normalize();
    AlgVector u = AlgVector::Cross(a, s);
    u.Normalize();
    const AlgVector axes[3] = {s, u, a};
    float extent[3];
    for (int k = 0; k < 3; ++k) {
        float low = 0.0f, high = 0.0f;
        for (int i = 0; i < 8; ++i) {
            const float t = AlgVector::Dot(AlgVector::Subtract(boxCorners[i], boxCenter), axes[k]);
            if (i == 0 || t < low) low = t;
            if (i == 0 || t > high) high = t;
        }
        extent[k] = 2.0f * std::max(std::fabs(low), std::fabs(high));
    }
    if (aspect > extent[0] / extent[1])
        extent[0] = aspect * extent[1];
    else
        extent[1] = extent[0] / aspect;
    return AlgVector(extent[0], extent[1], extent[2]);
}

// Eye, target, near, far and the window size for the automatic fit.
void VglCamera::FitWindow(float& width, float& height) {
    if (!boxSet) std::fputs(kNoBoxMessage, stdout);
    const float h = angle / 360.0f * kPi; // half the view angle, radians
    if (fitMode == kFitExtents) {
        const AlgVector e = AlgVector::Scale(BoxExtents(), 1.0f / fitFactor);
        zNear = (e.y / 2.0f) / std::tan(h);
        zFar = zNear + e.z;
        target = boxCenter;
        position = AlgVector::Subtract(target, AlgVector::Scale(viewDir, zNear + e.z / 2.0f));
        width = e.x;
        height = e.y;
    } else {
        const AlgVector diagonal = AlgVector::Subtract(boxCorners[6], boxCorners[0]);
        const float r = diagonal.Length() * 0.5f / fitFactor;
        const float d = r / std::sin(h);
        zNear = d - r;
        zFar = d + r;
        target = boxCenter;
        position = AlgVector::Subtract(target, AlgVector::Scale(viewDir, d));
        const float side = ortho ? 2.0f * r : 2.0f * zNear * std::tan(h);
        if (aspect >= 1.0f) {
            height = side;
            width = height * aspect;
        } else {
            width = side;
            height = width / aspect;
        }
    }
    focalDistance = (zNear + zFar) / 2.0f;
}

void VglCamera::ComputeWindow() {
    if (autoFit) {
        float w = 0.0f, h = 0.0f;
        FitWindow(w, h);
        if (!ortho) { // carry the size as slopes across the widening
            w /= zNear;
            h /= zNear;
        }
        float n = zNear, f = zFar;
        if (f / n < kMinDepthRatio) {
            const float k = std::sqrt(kMinDepthRatio * n / f);
            n /= k;
            f *= k;
        }
        if (!ortho) {
            w *= n;
            h *= n;
        }
        const float fitted[6] = {-w / 2, -h / 2, n, w / 2, h / 2, f};
        std::copy(fitted, fitted + 6, window);
    } else {
        if (ortho) {
            std::copy(orthoWindow, orthoWindow + 6, window);
        } else {
            const float hh = zNear * std::tan(angle * 0.5f * kDegreesToRadians);
            const float wh = aspect * hh;
            const float plain[6] = {-wh, -hh, zNear, wh, hh, zFar};
            std::copy(plain, plain + 6, window);
        }
        AlgVector sight = AlgVector::Subtract(target, position);
        sight.Normalize();
        focalDistance = AlgVector::Dot(AlgVector::Subtract(boxCenter, position), sight);
    }

    const float w0 = window[kRight] - window[kLeft], h0 = window[kTop] - window[kBottom];
    if (IsZoomed()) {
        const ZoomData e = zoomStack.data[zoomStack.current];
        const float cx = (window[kLeft] + window[kRight]) / 2 + w0 * e.cx;
        const float cy = (window[kBottom] + window[kTop]) / 2 + h0 * e.cy;
        window[kLeft] = cx - w0 / e.scale / 2;
        window[kRight] = cx + w0 / e.scale / 2;
        window[kBottom] = cy - h0 / e.scale / 2;
        window[kTop] = cy + h0 / e.scale / 2;
    }
    window[kLeft] += w0 * windowPanX;
    window[kRight] += w0 * windowPanX;
    window[kBottom] += h0 * windowPanY;
    window[kTop] += h0 * windowPanY;
}

// The stereo budget: l and m are the largest positive and negative parallaxes allowed, as widths on the near
// plane of the tight depth range; the eye separation and the zero-parallax distance follow from them.
void VglCamera::ComputeStereo() {
    const float w = window[kRight] - window[kLeft];
    const float toNear = w * zNear / window[kNear];
    const float l = std::min(std::tan(stereoPositiveAngle * kPi / 360.0f) * viewerDistance, kMaxParallax) /
                    screenWidth * toNear;
    const float m = -viewerDistance * std::tan(stereoNegativeAngle * kPi / 360.0f) / screenWidth * toNear;
    const float depth = zFar - zNear;
    float sep, conv;
    if (convergence < 0.0f) {
        sep = zFar * (m + l) / depth;
        conv = sep * zNear / (sep - m);
    } else {
        conv = zNear + convergence * depth;
        const float d = conv - zNear;
        if (std::fabs(d) < kFixedConvergenceEpsilon) {
            sep = l * zFar / depth;
        } else {
            sep = m * conv / d;
            if (sep * depth / zFar - m > l) sep = (l / ((conv / zFar) * depth / d - 1.0f)) * conv / d;
        }
    }
    eyeSeparation = sep;
    convergenceDistance = conv;
    windowShift = sep == 0.0f ? 0.0f : sep * window[kNear] / conv;
}

void VglCamera::GetProjection(AlgMatrix& m) {
    m.Identity();
    const bool stale = !projectionValid;
    if (stale) ComputeWindow();
    if (ortho) {
        m.Ortho(window[kLeft], window[kRight], window[kBottom], window[kTop], window[kNear], window[kFar]);
    } else {
        if (stale) ComputeStereo();
        const float x = static_cast<float>(stereoEye) * windowShift;
        m.Frustum(window[kLeft] - x, window[kRight] - x, window[kBottom], window[kTop], window[kNear],
                  window[kFar]);
    }
    projectionValid = true;
}

// The eye's shift is applied last, as a pre-multiplication: the same product, in the same float order, as
// the glTranslatef and glMultMatrixf with which Load builds it, so both give the same bits.
void VglCamera::GetModelview(AlgMatrix& m) {
    m.Identity();
    EnsureWindow();
    if (!viewMatrix.IsIdentity()) m.Multiply(viewMatrix);
    if (!Top().IsIdentity()) m.Multiply(Top());
    m.LookAt(position, target, up);
    if (stereoEye != 0) {
        AlgMatrix shift;
        shift.Translate(-static_cast<float>(stereoEye) * eyeSeparation, 0.0f, 0.0f);
        m.PreMultiply(shift);
    }
}

void VglCamera::Load() {
    AlgMatrix projection;
    GetProjection(projection);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.Data());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (headlight != 0) { // a light at the eye, in eye coordinates
        const GLenum light = static_cast<GLenum>(headlight);
        const float atEye[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        const float fromViewer[4] = {0.0f, 0.0f, 1.0f, 0.0f};
        glEnable(GL_LIGHTING);
        glEnable(light);
        glLightfv(light, GL_POSITION, ortho ? fromViewer : atEye);
    }
    glTranslatef(-static_cast<float>(stereoEye) * eyeSeparation, 0.0f, 0.0f);
    const int eye = stereoEye;
    stereoEye = 0;
    AlgMatrix modelview;
    GetModelview(modelview);
    stereoEye = eye;
    glMultMatrixf(modelview.Data());
}

float VglCamera::GetFocalDistance() {
    EnsureWindow();
    return focalDistance;
}

AlgVector VglCamera::GetEyePoint() {
    if (!frustumValid) {
        AlgMatrix modelview, projection;
        GetModelview(modelview);
        GetProjection(projection);
        frustum.SetMatrices(modelview, projection);
        frustumValid = true;
    }
    return frustum.ApexPoint();
}
