// queue_scan.cpp - scanning a queue of raster polygons (see queue_scan.h).
#include "zbuffer/queue_scan.h"

#include <algorithm>
#include <cstdint>

#include "canvas2d/canvas2d.h"
#include "zbuffer/depth_tiles.h"
#include "zbuffer/projection.h"

namespace {

// Whether the tiles show every row lo .. hi of the polygon hidden. Its depths never exceed the nearest of its
// vertices by more than the rounding of the steps along its edges and spans, a small fraction of a unit for
// any raster: a margin of a few units, growing with the raster's size, covers it.
bool hiddenByTiles(DepthTiles& tiles, const ZbScanTarget& target, const ZbRasterVertex* v, int count, int lo,
                   int hi) {
    const int bits = target.subpixelBits; // vertices in fractions of a pixel: their pixels
    std::uint32_t nearest = v[0].depth;
    int left = v[0].px >> bits, right = left;
    for (int i = 1; i < count; ++i) {
        nearest = std::max(nearest, v[i].depth);
        left = std::min(left, v[i].px >> bits);
        right = std::max(right, v[i].px >> bits);
    }
    const std::uint64_t margin = 2 + (static_cast<std::uint64_t>(target.width) + target.height) / 1024;
    const std::uint64_t bound = nearest + margin;
    if (bound >= 0xFFFFFFFFu) return false;
    for (int i = 0; i < count; ++i) { // a vertex's own pixel, on the rows asked about, often shows it at once
        const int x = v[i].px >> bits, y = v[i].py >> bits;
        if (y >= lo && y <= hi && target.depth[static_cast<std::size_t>(y) * target.width + x] <= bound)
            return false;
    }
    return tiles.allAbove(target.depth, left - 1, right + 1, lo, hi, static_cast<std::uint32_t>(bound));
}

// The tiles are asked while they pay: in a scene of small solids side by side they seldom show a polygon
// hidden, and asking costs more than it saves. The polygons are taken in runs of kRun: the first kTrial of
// a run are asked, and the rest only if at least one answer in kWorthAsking said hidden.
constexpr int kRun = 1024;
constexpr int kTrial = 32;
constexpr int kWorthAsking = 8;

struct Asked {
    int polygons = 0, questions = 0, hidden = 0; // in the current run
    bool worthAsking() {
        if (polygons == kRun) polygons = questions = hidden = 0;
        ++polygons;
        return questions < kTrial || hidden * kWorthAsking >= questions;
    }
};

// Whether the tiles show the polygon of entry e, with vertices v, hidden on rows lo .. hi.
bool hides(DepthTiles& tiles, const ZbScanTarget& target, const ZbRasterVertex* v,
           const PolygonQueue::Entry& e, int lo, int hi, Asked& asked) {
    ++asked.questions;
    // the polygon's rows (polygon_scan.cpp): with vertices in fractions of a pixel, those sampled above its
    // lowest vertex's height up to its highest's, ymin + 1 .. ymax; else ymin .. ymax - 1, its upper row
    // being no edge's
    const int first = target.subpixelBits ? e.ymin + 1 : e.ymin;
    const int last = target.subpixelBits ? e.ymax : e.ymax - 1;
    const bool hidden = hiddenByTiles(tiles, target, v, e.count, std::max(first, lo), std::min(last, hi));
    asked.hidden += hidden;
    return hidden;
}

bool onTileRows(int lo, int hi, int height) {
    return lo % DepthTiles::TILE_ROWS == 0 && ((hi + 1) % DepthTiles::TILE_ROWS == 0 || hi == height - 1);
}

} // namespace

void zbScanQueue(const PolygonQueue& q, const ZbScanTarget& whole, int lo, int hi, ZbScanScratch& scratch) {
    const std::size_t room = static_cast<std::size_t>(q.largestCount()) + 1;
    if (scratch.edges.size() < room) {
        scratch.edges.resize(room);
        scratch.crossings.resize(room);
    }
    ZbScanTarget target = whole;
    if (!onTileRows(lo, hi, target.height)) target.tiles = nullptr; // a tile may be another thread's
    Asked asked;
    EdgeRecord* edges = scratch.edges.data();
    Crossing* crossings = scratch.crossings.data();
    const PolygonQueue::Entry* const entries = q.begin();
    const ZbRasterVertex* const vertices = q.vertices();
    const std::size_t end = q.size();
    std::size_t i = 0, vertex = 0; // the next polygon and its first vertex
    while (i < end) {
        if (i % PolygonQueue::BLOCK == 0) {
            const PolygonQueue::Block& block = q.block(i / PolygonQueue::BLOCK);
            if (block.ymin > hi || block.ymax < lo) { // the block misses the rows: on to the next
                i += PolygonQueue::BLOCK;
                if (i < end) vertex = q.block(i / PolygonQueue::BLOCK).vertex;
                continue;
            }
        }
        const PolygonQueue::Entry& e = entries[i++];
        const ZbRasterVertex* v = vertices + vertex;
        vertex += e.count;
        if (e.ymin > hi || e.ymax < lo) continue;
        if (target.tiles && asked.worthAsking() && hides(*target.tiles, target, v, e, lo, hi, asked))
            continue;
        if (!target.image) c2dForeground(e.color);
        zbScanPolygon(v, e.count, e.color, lo, hi, edges, crossings, target);
    }
}
