// shading.cpp - flat shading of facets (see shading.h).
#include "zbuffer/shading.h"

#include <cmath>

double (&zbLight)[3] = zbSnapshotRasterValue.light;

long zbShade(const double normal[3], long color) {
    return zbShade(zbSnapshotRaster(), normal, color);
}

long zbShade(const ZbRaster& r, const double normal[3], long color) {
    const double* light = r.light;
    const double c = normal[0] * light[0] + normal[1] * light[1] + normal[2] * light[2];
    double k = 0.5 + 0.5 * std::fabs(c);
    if (k < 0.0) k = 0.0;
    if (!(k <= 1.0)) k = k > 1.0 ? 1.0 : 0.5; // NaN (a non-finite normal): as a face seen edge-on
    const long red = static_cast<long>(((color >> 16) & 0xFF) * k) & 0xFF;
    const long green = static_cast<long>(((color >> 8) & 0xFF) * k) & 0xFF;
    const long blue = static_cast<long>((color & 0xFF) * k) & 0xFF;
    return (red << 16) | (green << 8) | blue;
}
