// depth_tiles.h - a coarse look at the depth buffer: for each tile of 8 x 8 pixels, a depth that no pixel of
// the tile stores less than (internal to the batches, batch.h).
//
// Most polygons of a scene with depth are hidden whole. Before such a polygon's edges are stepped row by row,
// the tiles under its bounding box are asked whether every pixel there stores a depth above the polygon's
// nearest; if so the scan would write nothing, and it is skipped. A tile's depth is a lower bound: it starts
// at 0 (no knowledge), and when a question finds it too low and pixels of the tile were written since it was
// taken (written), it is taken again exactly from the tile's pixels before the answer is given. Depths in the
// buffer only grow while polygons are drawn (a pixel is written only with a depth at least the one stored), so
// a bound taken earlier stays a bound; whatever lowers a depth (a clear, a new buffer) must be followed by
// reset.
//
// A tile is read and its bound kept by one thread at a time: bands of rows scanned at once by several threads
// must begin and end on tile rows (TILE_ROWS), or the look is not used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class DepthTiles {
public:
    static constexpr int TILE_ROWS = 8, TILE_COLUMNS = 8;

    // Every bound back to 0, for a depth buffer of width x height. Without the memory for them the tiles
    // are not usable (and a scan does without them).
    void reset(int width, int height);
    bool usable() const { return usable_; }

    // Pixels xs .. xe of row y were written.
    void written(int y, int xs, int xe) {
        std::uint8_t* tile = stale_.data() + static_cast<std::size_t>(y / TILE_ROWS) * columns_;
        for (int tx = xs / TILE_COLUMNS; tx <= xe / TILE_COLUMNS; ++tx)
            tile[tx] = 1;
    }

    // Whether every pixel of columns left .. right and rows lo .. hi (within the raster) stores a depth above
    // bound; depth is the buffer reset was given the size of.
    bool allAbove(const std::uint32_t* depth, int left, int right, int lo, int hi, std::uint32_t bound);

private:
    std::uint32_t exactBound(const std::uint32_t* depth, int tx, int ty) const;

    std::vector<std::uint32_t> bounds_; // per tile, row by row of tiles from the bottom
    std::vector<std::uint8_t> stale_;   // per tile: written since its bound was taken (or never taken)
    int width_ = 0, height_ = 0, columns_ = 0;
    bool usable_ = true;
};
