// facets.cpp - projecting corners, and drawing or queueing one facet (see facets.h).
//
// The projection is prjTransformPoint's arithmetic and prjToRaster's column and row, in the same order of
// operations (two corners at a time where the processor has SSE2: the same IEEE operations per lane), so
// every corner lands exactly where those two put it; a facet's depths are taken only when it is drawn.
#include "zbuffer/facets.h"

#include "zbuffer/facet_clip.h"
#include "zbuffer/gathering.h"
#include "zbuffer/projection.h"
#include "zbuffer/raster_rules.h"
#include "zbuffer/rasterizer.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// One corner, as prjTransformPoint and prjToRaster compute it.
inline void projectOne(const ZbRaster& r, ZbCornerSet& set, int c, double x, double y, double z) {
    const double* m = r.matrix;
    set.w[c] = m[12] * x + m[13] * y + m[14] * z + m[15]; // as prjTransformPoint works it out
    prjTransformPoint(r, x, y, z);
    set.x[c] = x;
    set.y[c] = y;
    set.z[c] = z;
    set.px[c] = prjColumn(r, x);
    set.py[c] = prjRow(r, y);
    set.inside[c] = zbInUnitCube(x, y, z);
}

#if defined(__SSE2__)
// Two corners at once: the same operations on each lane, in the same order (projection.h's two-lane
// mapping, raster_rules.h's two-lane clip test). Under the OpenGL view's rules, which do not keep the
// snapshot's pixels, the three divisions by w are one division and three products.
struct TwoCorners {
    __m128d m[16], one, scaleX, scaleY, limitX, limitY;
    bool reciprocal; // one division by w and three products, where the last bit of a coordinate may differ
    explicit TwoCorners(const ZbRaster& r) : reciprocal(zbViewRulesInForce(r)) {
        for (int k = 0; k < 16; ++k)
            m[k] = _mm_set1_pd(r.matrix[k]);
        one = _mm_set1_pd(1.0);
        const int lastX = prjLastColumn(r), lastY = prjLastRow(r);
        scaleX = _mm_set1_pd(lastX);
        scaleY = _mm_set1_pd(lastY);
        limitX = _mm_set1_pd(lastX > 0 ? lastX : 0);
        limitY = _mm_set1_pd(lastY > 0 ? lastY : 0);
    }
    __m128d row(int r, __m128d x, __m128d y, __m128d z) const {
        const __m128d* a = m + 4 * r;
        return _mm_add_pd(
            _mm_add_pd(_mm_add_pd(_mm_mul_pd(a[0], x), _mm_mul_pd(a[1], y)), _mm_mul_pd(a[2], z)), a[3]);
    }
    void project(ZbCornerSet& set, int c, const double* wx, const double* wy, const double* wz) const {
        const __m128d x = _mm_loadu_pd(wx), y = _mm_loadu_pd(wy), z = _mm_loadu_pd(wz);
        const __m128d w = row(3, x, y, z);
        _mm_storeu_pd(set.w + c, w);
        __m128d nx, ny, nz;
        if (reciprocal) {
            const __m128d r = _mm_div_pd(one, w);
            nx = _mm_mul_pd(row(0, x, y, z), r);
            ny = _mm_mul_pd(row(1, x, y, z), r);
            nz = _mm_mul_pd(row(2, x, y, z), r);
        } else {
            nx = _mm_div_pd(row(0, x, y, z), w);
            ny = _mm_div_pd(row(1, x, y, z), w);
            nz = _mm_div_pd(row(2, x, y, z), w);
        }
        _mm_storeu_pd(set.x + c, nx);
        _mm_storeu_pd(set.y + c, ny);
        _mm_storeu_pd(set.z + c, nz);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(set.px + c),
                         prjToPixels(prjColumnsAt(nx, scaleX), limitX));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(set.py + c), prjToPixels(prjRowsAt(ny, scaleY), limitY));
        const int inside = _mm_movemask_pd(
            _mm_and_pd(_mm_and_pd(zbInUnitRange(nx), zbInUnitRange(ny)), zbInUnitRange(nz))); // a bit a lane
        set.inside[c] = inside & 1;
        set.inside[c + 1] = inside >> 1;
    }
};
#endif

} // namespace

void zbProjectCorners(const ZbRaster& r, ZbCornerSet& set, int first, int count, const double* wx,
                      const double* wy, const double* wz) {
    int i = 0;
#if defined(__SSE2__)
    if (count >= 2) {
        const TwoCorners two(r);
        for (; i + 1 < count; i += 2)
            two.project(set, first + i, wx + i, wy + i, wz + i);
    }
#endif
    for (; i < count; ++i)
        projectOne(r, set, first + i, wx[i], wy[i], wz[i]);
}

namespace {

// A polygon in NDC (every coordinate within [-1, 1]) queued for this thread, or drawn at once.
void emitInside(ZbRaster& r, long color, const double (*ndc)[3], int count) {
    ZbRasterVertex* v = zbPolygonObserved() ? nullptr : zbSinkRoom(count);
    if (!v) {
        zbBeginPolygon(r, color);
        for (int i = 0; i < count; ++i)
            zbAddVertex(r, ndc[i][0], ndc[i][1], ndc[i][2]);
        zbEndPolygon(r);
        return;
    }
    for (int i = 0; i < count; ++i)
        prjToRaster(r, ndc[i][0], ndc[i][1], ndc[i][2], v[i].px, v[i].py, v[i].depth);
    zbSinkCommit(color, count, r.subpixelBits);
}

// The facet cut to the view volume, in clip coordinates rebuilt from its NDC corners and their w.
void drawClipped(ZbRaster& r, long color, const ZbCornerSet& set, const int* corners, int count) {
    double clip[ZB_MAX_FACET_CORNERS][4], ndc[ZB_MAX_CLIPPED_CORNERS][3];
    for (int i = 0; i < count; ++i) {
        const int c = corners[i];
        const double w = set.w[c];
        clip[i][0] = set.x[c] * w;
        clip[i][1] = set.y[c] * w;
        clip[i][2] = set.z[c] * w;
        clip[i][3] = w;
    }
    const int n = zbClipToViewVolume(clip, count, ndc);
    if (n > 0) emitInside(r, color, ndc, n);
}

} // namespace

void zbDrawFacet(ZbRaster& r, long color, const ZbCornerSet& set, const int* corners, int count) {
    if (count > ZB_MAX_FACET_CORNERS) return; // no facet has so many
    bool inside = true;
    for (int i = 0; i < count; ++i)
        inside &= set.inside[corners[i]];
    if (!inside && zbClipsFaces(r)) {
        drawClipped(r, color, set, corners, count);
        return;
    }
    ZbRasterVertex* v = zbPolygonObserved() ? nullptr : zbSinkRoom(count);
    if (!v) { // drawn at once: an observer sees it before the clip test
        zbBeginPolygon(r, color);
        for (int i = 0; i < count; ++i)
            zbAddVertex(r, set.x[corners[i]], set.y[corners[i]], set.z[corners[i]]);
        zbEndPolygon(r);
        return;
    }
    if (!inside) return;              // the clip test drops it whole
    for (int i = 0; i < count; ++i) { // written into the queue in place
        const int c = corners[i];
        v[i] = {set.px[c], set.py[c], prjDepth(set.z[c])};
    }
    zbSinkCommit(color, count, r.subpixelBits);
}
