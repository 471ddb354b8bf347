// depth_tiles.cpp - lower bounds of the depths stored in tiles of the depth buffer (see depth_tiles.h).
#include "zbuffer/depth_tiles.h"

#include <algorithm>
#include <cstddef>
#include <new>

void DepthTiles::reset(int width, int height) {
    width_ = width;
    height_ = height;
    columns_ = (width + TILE_COLUMNS - 1) / TILE_COLUMNS;
    const int rows = (height + TILE_ROWS - 1) / TILE_ROWS;
    try {
        bounds_.assign(static_cast<std::size_t>(columns_) * rows, 0u);
        stale_.assign(bounds_.size(), 1);
        usable_ = true;
    } catch (const std::bad_alloc&) {
        bounds_ = {};
        stale_ = {};
        usable_ = false;
    }
}

// The least depth stored in tile (tx, ty), the parts of it inside the raster.
std::uint32_t DepthTiles::exactBound(const std::uint32_t* depth, int tx, int ty) const {
    const int x0 = tx * TILE_COLUMNS, x1 = std::min(x0 + TILE_COLUMNS, width_);
    const int y0 = ty * TILE_ROWS, y1 = std::min(y0 + TILE_ROWS, height_);
    std::uint32_t least = 0xFFFFFFFFu;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* row = depth + static_cast<std::size_t>(y) * width_;
        for (int x = x0; x < x1; ++x)
            least = std::min(least, row[x]);
    }
    return least;
}

bool DepthTiles::allAbove(const std::uint32_t* depth, int left, int right, int lo, int hi,
                          std::uint32_t bound) {
    const int tx0 = std::max(left, 0) / TILE_COLUMNS, tx1 = std::min(right, width_ - 1) / TILE_COLUMNS;
    const int ty0 = std::max(lo, 0) / TILE_ROWS, ty1 = std::min(hi, height_ - 1) / TILE_ROWS;
    // first the bounds as they stand: one that is exact and not above bound settles it at no cost
    bool refresh = false;
    for (int ty = ty0; ty <= ty1; ++ty) {
        const std::size_t row = static_cast<std::size_t>(ty) * columns_;
        for (int tx = tx0; tx <= tx1; ++tx) {
            if (bounds_[row + tx] > bound) continue;
            if (!stale_[row + tx]) return false;
            refresh = true;
        }
    }
    if (!refresh) return true;
    for (int ty = ty0; ty <= ty1; ++ty) {
        const std::size_t row = static_cast<std::size_t>(ty) * columns_;
        for (int tx = tx0; tx <= tx1; ++tx) {
            if (bounds_[row + tx] > bound) continue;
            bounds_[row + tx] = exactBound(depth, tx, ty);
            stale_[row + tx] = 0;
            if (bounds_[row + tx] <= bound) return false;
        }
    }
    return true;
}
