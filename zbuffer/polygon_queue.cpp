// polygon_queue.cpp - polygons waiting to be scanned (see polygon_queue.h).
#include "zbuffer/polygon_queue.h"

#include "zbuffer/raster_rules.h"

#include <algorithm>

// Keeps queued polygons in two arrays that grow by doubling: add copies vertices into the place
// room gives, then commit records their entry. Clearing resets only the counts, so the storage is
// reused.
void PolygonQueue::clear() {
    size_ = 0;
    vertexCount_ = 0;
    largest_ = 0;
}

void PolygonQueue::growEntries() {
    const std::size_t room = entryRoom_ ? 2 * entryRoom_ : 1024;
    std::unique_ptr<Entry[]> grown(new Entry[room]);
    std::copy(entries_.get(), entries_.get() + size_, grown.get());
    entries_ = std::move(grown);
    entryRoom_ = room;
}

// Copies only committed vertices. With 4096 places and 9000 needed, room goes to 8192, then 16384.
void PolygonQueue::growVertices(std::size_t needed) {
    std::size_t room = vertexRoom_ ? 2 * vertexRoom_ : 4096;
    while (room < needed)
        room *= 2;
    std::unique_ptr<ZbRasterVertex[]> grown(new ZbRasterVertex[room]);
    std::copy(vertices_.get(), vertices_.get() + vertexCount_, grown.get());
    vertices_ = std::move(grown);
    vertexRoom_ = room;
}

void PolygonQueue::add(long color, const ZbRasterVertex* v, int count) {
    // v must not point into this queue's own vertices, since room may free that storage before the
    // copy reads it.
    std::copy(v, v + count, room(count));
    commit(color, count);
}

void PolygonQueue::commit(long color, int count) {
    // Reads the vertices just past the last queued polygon, so it must run before vertexCount_
    // advances.
    const ZbRasterBounds b = zbBoundsOf(vertices_.get() + vertexCount_, count);
    commit(color, count, b.lo, b.hi, b.right - b.left);
}
