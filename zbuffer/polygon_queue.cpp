// polygon_queue.cpp - polygons waiting to be scanned (see polygon_queue.h).
#include "zbuffer/polygon_queue.h"

void PolygonQueue::clear() {
    entries_.clear();
    vertices_.clear();
    largest_ = 0;
}

void PolygonQueue::add(long color, const ZbRasterVertex* v, int count) {
    int lo = v[0].py, hi = v[0].py, left = v[0].px, right = v[0].px;
    for (int i = 1; i < count; ++i) {
        if (v[i].py < lo) lo = v[i].py;
        if (v[i].py > hi) hi = v[i].py;
        if (v[i].px < left) left = v[i].px;
        if (v[i].px > right) right = v[i].px;
    }
    entries_.push_back({static_cast<std::uint32_t>(color), count, lo, hi, right - left});
    vertices_.insert(vertices_.end(), v, v + count);
    if (count > largest_) largest_ = count;
}
