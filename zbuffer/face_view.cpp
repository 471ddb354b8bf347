// face_view.cpp - the faces' rules (see face_view.h).
//
// Sample points. Under the OpenGL view's rules a vertex's column and row have kSubpixelBits of fraction,
// and the scan fills pixel (c, r) where the polygon covers raster point (c, r): a row is crossed at its own
// height, and a span between crossings a < b fills the columns a < c <= b (polygon_scan.cpp). OpenGL
// samples its pixel (c, r) at the centre, window (c + 1/2, r + 1/2). So the raster's x is the window's plus
// 1/2, and OpenGL's pixel (c, r) is the raster's (c + 1, r + 1): on a raster of (W + 1) x (H + 1) pixels,
// whose column 0 and row 0 lie wholly outside the window (a polygon clipped to it never covers a point of
// them, as a < 0 would be needed). With prjToRaster's scale on that raster, rx = (x' + 1) W / 2, and
// OpenGL's xw = (x + 1) W / 2, that takes x' = x + 1 / W, and y' = y + 1 / H likewise: w / W added to x in
// clip coordinates, w / H to y. Depth is left alone, so a depth of the raster is OpenGL's window depth
// turned over.
//
// Front or back: the eye, in the world, is the model-view's inverse applied to the eye-space origin for a
// perspective projection, or to the direction (0, 0, 1) for a parallel one; a face's normal points towards
// the eye when its dot product with (eye - w * point) is positive, w being 1 for a point and 0 for a
// direction. A model-view that mirrors turns the screen's sense of rotation over with it.
#include "zbuffer/face_view.h"

#include <cmath>

#include "zbuffer/projection.h"
#include "zbuffer/shading.h"

namespace {

constexpr int kSubpixelBits = 8;
constexpr int kLargestSide = 1 << 20; // pixels: a side in fractions of a pixel still fits an int

// The largest radius in pixels at which a polygon of 4, 8 and 16 sides strays less than 1/8 of a pixel
// from its circle (r (1 - cos(pi / n)) < 1/8); half a pixel is four times as much.
constexpr double kStillLimit[3] = {0.426776695296637, 1.642133898068011, 6.505429307488585};

// min(255, c), NaN giving 255 (std::fmin's answer, without its call).
inline double atMost255(double c) {
    return c < 255.0 ? c : 255.0;
}

double dot3(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// (eye - w * point) . v: positive when v points towards the eye.
double towardsEye(const ZbViewRules& rules, const double v[3], const double point[3]) {
    const double* e = rules.eye;
    return v[0] * (e[0] - e[3] * point[0]) + v[1] * (e[1] - e[3] * point[1]) +
           v[2] * (e[2] - e[3] * point[2]);
}

// The eye-space normal R^-T n made unit, as GL_NORMALIZE does: its z, n . L, over its length (0 for a normal
// of length 0). That of (0, 0, -1) is exactly minus that of (0, 0, 1).
double facingOf(const double inverse[9], const double normal[3]) {
    const double* r = inverse;
    double eyeNormal[3];
    for (int j = 0; j < 3; ++j)
        eyeNormal[j] = r[j] * normal[0] + r[3 + j] * normal[1] + r[6 + j] * normal[2];
    const double length = std::sqrt(dot3(eyeNormal, eyeNormal));
    return length > 0.0 ? eyeNormal[2] / length : 0.0;
}

// Column-major 4x4 product a * b.
void multiply(const double a[16], const double b[16], double out[16]) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += a[4 * k + r] * b[4 * c + k];
            out[4 * c + r] = s;
        }
}

// Inverse of the model-view's upper 3x3 (column-major in, row-major out); false when singular.
bool invert3(const double m[16], double inv[9], double& det) {
    const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    const double A = e * i - f * h, B = f * g - d * i, C = d * h - e * g;
    det = a * A + b * B + c * C;
    if (det == 0.0 || !std::isfinite(det)) return false;
    const double row[9] = {A, c * h - b * i, b * f - c * e, B, a * i - c * g, c * d - a * f,
                           C, b * g - a * h, a * e - b * d};
    for (int k = 0; k < 9; ++k)
        inv[k] = row[k] / det;
    return true;
}

// The eye in the world: the model-view's inverse of the eye-space origin (perspective) or of +z (parallel).
void setEye(ZbViewRules& rules, const double m[16], const double inv[9], bool perspective) {
    if (!perspective) {
        for (int k = 0; k < 3; ++k)
            rules.eye[k] = inv[3 * k + 2];
        rules.eye[3] = 0.0;
        return;
    }
    const double t[3] = {m[12], m[13], m[14]}; // the eye-space origin is R p + t = 0: p = -R^-1 t
    for (int k = 0; k < 3; ++k)
        rules.eye[k] = -(inv[3 * k] * t[0] + inv[3 * k + 1] * t[1] + inv[3 * k + 2] * t[2]);
    rules.eye[3] = 1.0;
}

// prjMatrix <- S * projection * modelview, row by row, S moving x and y onto OpenGL's sample points.
void setMatrix(double matrix[16], const double modelview[16], const double projection[16], int width,
               int height) {
    double clip[16];
    multiply(projection, modelview, clip);
    for (int c = 0; c < 4; ++c) {
        matrix[c] = clip[4 * c] + clip[4 * c + 3] / width;
        matrix[4 + c] = clip[4 * c + 1] + clip[4 * c + 3] / height;
        matrix[8 + c] = clip[4 * c + 2];
        matrix[12 + c] = clip[4 * c + 3];
    }
}

} // namespace

bool zbUseViewRules(ZbRaster& r, const double modelview[16], const double projection[16], int width,
                    int height, const ZbViewLighting& lighting, bool cull, bool coarse) {
    double inv[9], det = 0.0;
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide ||
        !invert3(modelview, inv, det)) {
        zbUseSnapshotRules(r);
        return false;
    }
    ZbViewRules& rules = r.view;
    r.flags = {true, true, cull, coarse};
    r.subpixelBits = kSubpixelBits;
    rules.lighting = lighting;
    for (int k = 0; k < 3; ++k)
        rules.light[k] = inv[3 * k + 2]; // R^-1 (0, 0, 1)
    for (int k = 0; k < 9; ++k)
        rules.inverse[k] = inv[k];
    rules.mirror = det < 0.0 ? -1.0 : 1.0;
    const double up[3] = {0.0, 0.0, 1.0};
    rules.upFacing = facingOf(rules.inverse, up);
    setEye(rules, modelview, inv, projection[11] != 0.0); // a perspective matrix has -1 there
    setMatrix(r.matrix, modelview, projection, width, height);
    const double* m = r.matrix;
    for (int axis = 0; axis < 2; ++axis) {
        const double* row = m + 4 * axis;
        rules.along[axis] = std::sqrt(row[0] * row[0] + row[1] * row[1] + row[2] * row[2]);
    }
    rules.depth = std::sqrt(m[12] * m[12] + m[13] * m[13] + m[14] * m[14]);
    rules.pixelsPerUnit[0] = 0.5 * (r.width - 1);
    rules.pixelsPerUnit[1] = 0.5 * (r.height - 1);
    return true;
}

void zbUseSnapshotRules(ZbRaster& r) {
    r.flags = {false, false, false, false};
    r.subpixelBits = 0;
    r.view = ZbViewRules{};
}

bool zbFrontFacing(const ZbRaster& r, const double normal[3], const double point[3], int winding) {
    return winding * r.view.mirror * towardsEye(r.view, normal, point) > 0.0;
}

// A level face's facing is worked out once for the camera.
double zbLightFactor(const ZbRaster& ras, const double normal[3], bool front) {
    const ZbViewRules& rules = ras.view;
    const bool level = normal[0] == 0.0 && normal[1] == 0.0 && (normal[2] == 1.0 || normal[2] == -1.0);
    const double facing = level ? normal[2] * rules.upFacing : facingOf(rules.inverse, normal);
    const double lit = front ? facing : -facing;
    return rules.lighting.ambient + rules.lighting.diffuse * (lit > 0.0 ? lit : 0.0);
}

long zbBlendLit(long color, double k0, double k1, double t) {
    long shade = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        const double byte = (color >> shift) & 0xFF;
        const double c0 = atMost255(byte * k0), c1 = atMost255(byte * k1);
        const double c = c0 + t * (c1 - c0);
        shade |= (c > 0.0 ? static_cast<long>(c + 0.5) : 0) << shift;
    }
    return shade;
}

long zbShadeFace(const ZbRaster& r, const double normal[3], long color, const double point[3], int winding) {
    if (!r.flags.view) return zbShade(r, normal, color);
    const double k = zbLightFactor(r, normal, zbFrontFacing(r, normal, point, winding));
    return zbBlendLit(color, k, k, 0.0);
}

bool zbFaceHidden(const ZbRaster& r, const double outward[3], const double point[3]) {
    return towardsEye(r.view, outward, point) <= 0.0; // a mirror turns the screen over, not what is behind
}

int zbCircleSides(double pixels) { // NaN: 32
    return pixels < kStillLimit[0] ? 4 : pixels < kStillLimit[1] ? 8 : pixels < kStillLimit[2] ? 16 : 32;
}

double zbProjectedRadius(const ZbRaster& ras, double cx, double cy, double cz, double radius,
                         double halfHeight) {
    const ZbViewRules& rules = ras.view;
    // A point p of NDC x = R0 p / R3 p moves by (R0 d - x R3 d) / (R3 (p + d)) when p moves by d: at most
    // (|R0| + |x| |R3|) |d| / w, w the nearest depth; likewise y with R1. A circle that shows lies in view,
    // where |x| <= 1 at its centre and |x| <= 1 + (|R0| + |R3|) h / w at the centre of its rim at height
    // h from there.
    const double r = std::fabs(radius), h = std::fabs(halfHeight);
    const double* m = ras.matrix;
    const double nearest =
        m[12] * cx + m[13] * cy + m[14] * cz + m[15] - rules.depth * std::sqrt(r * r + h * h);
    if (!(nearest > 0.0)) return HUGE_VAL; // NaN too
    const double perDepth = r / nearest, rise = h / nearest;
    double pixels = 0.0;
    for (int axis = 0; axis < 2; ++axis) {
        const double spread = rules.along[axis] + rules.depth;
        const double rim = 1.0 + spread * rise;
        const double across = (rules.along[axis] + rim * rules.depth) * perDepth * rules.pixelsPerUnit[axis];
        pixels = across > pixels ? across : pixels; // a NaN is left out
    }
    return pixels;
}
