// model_cells.h - the model's primitives by place, so that a picture of part of a large model spends
// nothing on the rest.
//
// The plane is cut into a grid of cells of some hundred primitives each; a primitive belongs to the cell of
// its base's centre, and a cell keeps the box of its primitives' solids (their bases, from z = 0 to their
// heights). A picture asks which primitives may show: those of the cells whose box the view volume reaches
// (its raster's matrix: a box all of whose corners lie beyond one side of the view volume is out), in the order of
// the model list, front to back or back to front. A primitive left out that way has every corner beyond
// that side, so every facet of it would have been dropped or clipped to nothing: the picture is the same.
// A primitive whose box is not a finite number sits in a cell that always shows.
//
// The cells are made on the first call and again after the model changed (modelRevision, model_list.h);
// each call first takes every height changed since (changePrmHeight, model_list.h) into its primitive's cell's
// box, so that no change of a height is missed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/cell_rays.h"
#include "picture/prm_order.h"
#include "zbuffer/raster.h"

class Prm;

// The primitives a picture draws, in the order it draws them, held as stretches of places in the cells'
// order of the model list (a few for a view of the whole model or of a part of it, rather than a pointer a
// primitive). Valid until the next call of primitivesInView.
class InView {
public:
    std::size_t size() const { return total_; }
    // Calls visit(Prm&) for the primitives from .. to - 1 of the drawing order, in that order.
    template <typename Visit>
    void visit(std::size_t from, std::size_t to, Visit visit) const;
    void list(std::vector<Prm*>& prims) const; // all of them, in that order, into prims

private:
    friend struct InViewListing;
    struct Stretch {
        std::uint32_t start;  // its first place in order; its places follow one another
        std::uint32_t before; // primitives of the stretches before it, towards the front
    };
    std::vector<Stretch> stretches_; // towards the back, and one more that marks the end (before: all)
    const PrmOrder* order_ = nullptr;
    std::size_t total_ = 0;
    bool backToFront_ = false;
};

// The primitives of the model, but leftOut (null: none), that the raster's view volume may reach, in list
// order (backToFront: from the back of the list to its front), into view (its storage is reused). False
// (and view empty) when there is no memory for the cells or the list.
//
// With rays (for the frames drawn while a mouse button is held), a cell wholly inside the view volume whose
// box covers a few pixels on the screen, fewer than it holds primitives, is left out of view, and its pixels
// and heights marked in rays instead, to be drawn by drawCellRays (cell_rays.h); the cell of leftOut never
// is.
bool primitivesInView(const ZbRaster& r, const Prm* leftOut, bool backToFront, InView& view,
                      RayPass* rays = nullptr);
// The same listed into prims.
bool primitivesInView(const ZbRaster& r, const Prm* leftOut, bool backToFront, std::vector<Prm*>& prims,
                      RayPass* rays = nullptr);
// The bins the rays draw from (cell_rays.h) are made on a thread of their own, so that no frame waits for
// them: started by prepareRayBins, or else by the first frame that wants rays, which is drawn from the
// primitives, as are the frames after it until the bins are done. The thread is stopped, and what it made
// dropped, when the cells are made again and before a primitive is unlinked or changed in place
// (modelChangeWatcher, model_list.h). It reads the primitives' kinds and bases, never their heights.
//
// The bins of the cells made by the last picture, begun when they are neither made nor being made; for an
// idle moment after a still frame. Returns at once.
void prepareRayBins();
// The cells brought up to date and their bins made, waiting for them (for tests and benchmarks: no frame
// waits).
void awaitRayBins();
// The cells marked in rays, drawn by one ray a pixel, leftOut left out, on up to threads threads.
void drawCellRays(ZbRaster& r, const RayPass& rays, const Prm* leftOut, int threads);

template <typename Visit>
void InView::visit(std::size_t from, std::size_t to, Visit visit) const {
    if (from >= to) return;
    // the primitives from .. to - 1 of the drawing order are first .. past - 1 counted from the front
    const std::size_t first = backToFront_ ? total_ - to : from, past = backToFront_ ? total_ - from : to;
    const std::size_t lead = backToFront_ ? past - 1 : first; // the one drawn first
    auto s = std::upper_bound(stretches_.begin(), stretches_.end() - 1, lead,
                              [](std::size_t k, const Stretch& t) { return k < t.before; }) -
             1;
    if (!backToFront_) {
        for (std::size_t k = first; k < past; ++s) {
            const std::size_t high = std::min<std::size_t>(past, s[1].before);
            order_->each(s->start + (k - s->before), s->start + (high - s->before), visit);
            k = high;
        }
        return;
    }
    for (std::size_t k = past; k > first; --s) {
        const std::size_t low = std::max<std::size_t>(first, s->before);
        order_->eachBackwards(s->start + (low - s->before), s->start + (k - s->before), visit);
        k = low;
    }
}
