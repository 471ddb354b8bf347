// snapshot_readback.cpp - the snapshot's camera from the OpenGL matrices (see snapshot_readback.h).
//
// Inverting a frustum matrix. glFrustum (l, r, b, t, n, f) puts 2n/(r-l) at [0], 2n/(t-b) at [5],
// (r+l)/(r-l) at [8], (t+b)/(t-b) at [9], -(f+n)/(f-n) at [10], -1 at [11] and -2fn/(f-n) at [14]. From
// [10] and [14]: n = [14]/([10]-1) and f = [14]/([10]+1). From [0] and [8]: l = n([8]-1)/[0] and
// r = n([8]+1)/[0]; b and t likewise from [5] and [9]. glOrtho puts 2/(r-l) at [0], 2/(t-b) at [5],
// -2/(f-n) at [10], -(r+l)/(r-l) at [12], -(t+b)/(t-b) at [13], -(f+n)/(f-n) at [14] and 0 at [11]; hence
// n = ([14]+1)/[10], f = ([14]-1)/[10], l = -([12]+1)/[0], r = (1-[12])/[0], and b, t from [5] and [13].
#include "snapshot/snapshot_readback.h"

#include <GL/gl.h>

#include <cmath>
#include <initializer_list>

bool cameraFromModelviewMatrix(const double m[16], double eye[3], double centre[3], double up[3]) {
    double inverse[16];
    if (!invertMatrix4(m, inverse)) return false;
    for (int k = 0; k < 3; ++k) {
        up[k] = m[4 * k + 1];
        eye[k] = inverse[12 + k] / inverse[15];
        centre[k] = eye[k] - m[4 * k + 2];
    }
    return true;
}

int frustumFromProjectionMatrix(const double p[16], double& top, double& farDist, double& nearDist,
                                double& left, double& right, double& bottom) {
    if (p[11] != 0.0) { // perspective
        nearDist = p[14] / (p[10] - 1.0);
        farDist = p[14] / (p[10] + 1.0);
        left = nearDist * (p[8] - 1.0) / p[0];
        right = nearDist * (p[8] + 1.0) / p[0];
        bottom = nearDist * (p[9] - 1.0) / p[5];
        top = nearDist * (p[9] + 1.0) / p[5];
        return 1;
    }
    nearDist = (p[14] + 1.0) / p[10];
    farDist = (p[14] - 1.0) / p[10];
    left = -(p[12] + 1.0) / p[0];
    right = (1.0 - p[12]) / p[0];
    bottom = -(p[13] + 1.0) / p[5];
    top = (1.0 - p[13]) / p[5];
    return 0;
}

double modelviewScale(const double m[16]) {
    return std::sqrt(m[0] * m[0] + m[4] * m[4] + m[8] * m[8]);
}

bool cameraFromModelview(double eye[3], double centre[3], double up[3]) {
    double m[16] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    return cameraFromModelviewMatrix(m, eye, centre, up);
}

int frustumFromProjection(double& top, double& farDist, double& nearDist, double& left, double& right,
                          double& bottom) {
    double p[16] = {};
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    return frustumFromProjectionMatrix(p, top, farDist, nearDist, left, right, bottom);
}

bool snapshotCameraFromGL(SnapshotCamera& c) {
    double m[16] = {};
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    if (!cameraFromModelviewMatrix(m, c.eye, c.centre, c.up)) return false;
    c.perspective = frustumFromProjection(c.top, c.farDist, c.nearDist, c.left, c.right, c.bottom) != 0;
    const double s = modelviewScale(m);
    if (s > 0.0 && std::isfinite(s)) {
        for (double* v : {&c.top, &c.farDist, &c.nearDist, &c.left, &c.right, &c.bottom})
            *v /= s;
    }
    return true;
}
