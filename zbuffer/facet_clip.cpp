// facet_clip.cpp - cutting a facet to the view volume (see facet_clip.h). A corner made where an edge
// crosses a plane is put on the plane exactly, so that it divides to exactly -1 or 1 there: a face cut by the
// window's top reaches the top row, whatever the rounding of its interpolation.
#include "zbuffer/facet_clip.h"

#include <cmath>

namespace {

using Corner = double[4];

// The signed distance of a corner inside plane p (0: -w <= x, 1: x <= w, 2 and 3: y, 4 and 5: z).
double inner(const Corner& c, int p) {
    const double v = c[p / 2];
    return p % 2 == 0 ? c[3] + v : c[3] - v;
}

// Cuts polygon in (n corners) by plane p into out; returns the corners left, 0 when they would not fit.
int cutByPlane(const Corner* in, int n, int p, Corner* out) {
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % n];
        const double da = inner(a, p), db = inner(b, p);
        if (kept + 2 > ZB_MAX_CLIPPED_CORNERS) return 0;
        if (da >= 0.0) {
            for (int k = 0; k < 4; ++k)
                out[kept][k] = a[k];
            ++kept;
        }
        if ((da >= 0.0) != (db >= 0.0)) { // the edge crosses the plane
            const double t = da / (da - db);
            for (int k = 0; k < 4; ++k)
                out[kept][k] = a[k] + t * (b[k] - a[k]);
            out[kept][p / 2] = p % 2 == 0 ? -out[kept][3] : out[kept][3]; // on the plane exactly
            ++kept;
        }
    }
    return kept;
}

double onCube(double v) {
    return v < -1.0 ? -1.0 : v > 1.0 ? 1.0 : v;
}

} // namespace

int zbClipToViewVolume(const double clip[][4], int count, double ndc[][3]) {
    Corner a[ZB_MAX_CLIPPED_CORNERS], b[ZB_MAX_CLIPPED_CORNERS];
    if (count < 3 || count > 32) return 0;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 4; ++k) {
            if (!std::isfinite(clip[i][k])) return 0;
            a[i][k] = clip[i][k];
        }
    int n = count;
    for (int p = 0; p < 6 && n >= 3; p += 2) { // each pass cuts by two planes, from a into b and back
        n = cutByPlane(a, n, p, b);
        n = cutByPlane(b, n, p + 1, a);
    }
    if (n < 3) return 0;
    for (int i = 0; i < n; ++i) {
        const double w = a[i][3];
        if (!(w > 0.0)) return 0; // inside every plane with w = 0 is the eye itself
        for (int k = 0; k < 3; ++k)
            ndc[i][k] = onCube(a[i][k] / w);
    }
    return n;
}
