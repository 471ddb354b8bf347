// model_cells.cpp - the model's primitives by place (see model_cells.h).
#include "picture/model_cells.h"

#include <cmath>
#include <cstdint>
#include <new>

#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/prm.h"

namespace {

constexpr double kPrimitivesPerCell = 256.0;
constexpr int kLargestSide = 1024; // cells along x and along y, at most

struct Box {
    double lo[3], hi[3];
    void take(const double boxLo[3], const double boxHi[3]) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::fmin(lo[k], boxLo[k]);
            hi[k] = std::fmax(hi[k], boxHi[k]);
        }
    }
};

struct Cells {
    const Prm* head = nullptr;
    unsigned long revision = 0;
    bool made = false;
    std::vector<Prm*> order;           // the model list, front to back
    std::vector<std::uint32_t> cellOf; // each primitive's cell, by its place in order
    std::vector<Box> boxes;            // the cells' boxes; the last cell always shows
    std::vector<char> shows;           // per cell, for the current picture
    std::vector<Prm*> changed;         // heights changed since the last picture
    int columns = 1, rows = 1;
    double x0 = 0, y0 = 0, cellWidth = 1, cellHeight = 1;
};

Cells cells;

// The box of a primitive's solid; false when it is not a finite number.
bool solidBox(const Prm& p, double lo[3], double hi[3]) {
    p.getBox(lo[0], hi[0], lo[1], hi[1]);
    lo[2] = std::fmin(0.0, p.height);
    hi[2] = std::fmax(0.0, p.height);
    bool finite = std::isfinite(p.height);
    for (int k = 0; k < 2; ++k)
        finite &= std::isfinite(lo[k]) && std::isfinite(hi[k]);
    return finite;
}

// Cells along one side: at least 1, at most kLargestSide.
int sideCells(double wanted) {
    return static_cast<int>(std::fmin(kLargestSide, std::fmax(1.0, std::round(wanted)))); // NaN: 1
}

// The grid over the bases' centres, its cells about as wide as high: its corner, cell sizes and counts.
void planGrid(double xmin, double xmax, double ymin, double ymax) {
    const double wanted = cells.order.size() / kPrimitivesPerCell;
    const double width = xmax - xmin, height = ymax - ymin;
    const bool usable = std::isfinite(width) && std::isfinite(height) && width >= 0 && height >= 0;
    const double aspect = usable && height > 0 ? width / height : 1.0;
    cells.columns = sideCells(usable && height == 0 ? wanted : std::sqrt(wanted * aspect));
    cells.rows = sideCells(usable && width == 0 ? wanted : wanted / cells.columns);
    cells.x0 = usable ? xmin : 0;
    cells.y0 = usable ? ymin : 0;
    cells.cellWidth = usable && width > 0 ? width / cells.columns : 1;
    cells.cellHeight = usable && height > 0 ? height / cells.rows : 1;
}

std::uint32_t cellAt(double x, double y) {
    const double column = std::floor((x - cells.x0) / cells.cellWidth);
    const double row = std::floor((y - cells.y0) / cells.cellHeight);
    const int c = static_cast<int>(std::fmin(cells.columns - 1, std::fmax(0.0, column)));
    const int r = static_cast<int>(std::fmin(cells.rows - 1, std::fmax(0.0, row)));
    return static_cast<std::uint32_t>(r * cells.columns + c);
}

void make() {
    cells.made = false; // until it is done
    cells.order.clear();
    // at once: a vector grown by pushing holds up to twice its primitives, three times while it moves
    cells.order.reserve(static_cast<std::size_t>(modelLength()));
    for (Prm& p : modelPrms())
        cells.order.push_back(&p);
    double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
    for (const Prm* p : cells.order) {
        double lo[3], hi[3];
        if (!solidBox(*p, lo, hi)) continue;
        xmin = std::fmin(xmin, 0.5 * (lo[0] + hi[0]));
        xmax = std::fmax(xmax, 0.5 * (lo[0] + hi[0]));
        ymin = std::fmin(ymin, 0.5 * (lo[1] + hi[1]));
        ymax = std::fmax(ymax, 0.5 * (lo[1] + hi[1]));
    }
    planGrid(xmin, xmax, ymin, ymax);
    const std::uint32_t always = static_cast<std::uint32_t>(cells.columns * cells.rows);
    const Box empty{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
    cells.boxes.assign(always + 1, empty);
    cells.shows.assign(always + 1, 1);
    cells.cellOf.resize(cells.order.size());
    for (std::size_t i = 0; i < cells.order.size(); ++i) {
        double lo[3], hi[3];
        const bool finite = solidBox(*cells.order[i], lo, hi);
        const std::uint32_t cell = finite ? cellAt(0.5 * (lo[0] + hi[0]), 0.5 * (lo[1] + hi[1])) : always;
        cells.cellOf[i] = cell;
        if (finite) cells.boxes[cell].take(lo, hi);
    }
    cells.head = modelHead;
    cells.revision = modelRevision;
    cells.made = true;
}

// Whether some corner of the box lies on the inner side of every side of the view volume it is tested
// against; a box with no primitive, or one beyond a side of it, is out.
bool reached(const double* m, const Box& b) {
    if (b.lo[0] > b.hi[0]) return false; // empty
    int outside = 0x3F;                  // sides all the corners lie beyond, so far
    for (int i = 0; i < 8 && outside; ++i) {
        const double x = i & 1 ? b.hi[0] : b.lo[0], y = i & 2 ? b.hi[1] : b.lo[1],
                     z = i & 4 ? b.hi[2] : b.lo[2];
        const double cx = m[0] * x + m[1] * y + m[2] * z + m[3];
        const double cy = m[4] * x + m[5] * y + m[6] * z + m[7];
        const double cz = m[8] * x + m[9] * y + m[10] * z + m[11];
        const double w = m[12] * x + m[13] * y + m[14] * z + m[15];
        const int beyond = (cx < -w) | (cx > w) << 1 | (cy < -w) << 2 | (cy > w) << 3 | (cz < -w) << 4 |
                           (cz > w) << 5; // a NaN is beyond none
        outside &= beyond;
    }
    return outside == 0;
}

// The heights changed since the cells were made or last looked at, each taken into its cell's box (the cell
// of its base's centre, which a height does not move); false when the cells must be made again.
bool followHeights() {
    if (!takeHeightChanges(cells.revision, cells.changed)) return false;
    for (const Prm* p : cells.changed) {
        double lo[3], hi[3];
        if (!solidBox(*p, lo, hi)) return false; // no longer a finite box: it belongs to the cell that shows
        cells.boxes[cellAt(0.5 * (lo[0] + hi[0]), 0.5 * (lo[1] + hi[1]))].take(lo, hi);
    }
    return true;
}

// The cells of the current model, made again when it changed (the heights noted until then are in them).
void bringUpToDate() {
    const bool current = cells.made && cells.head == modelHead && cells.revision == modelRevision;
    if (current && followHeights()) return;
    make();
    takeHeightChanges(cells.revision, cells.changed);
}

} // namespace

bool primitivesInView(const ZbRaster& r, const Prm* leftOut, bool backToFront, std::vector<Prm*>& prims) {
    try {
        bringUpToDate();
        const std::size_t last = cells.boxes.size() - 1;
        for (std::size_t c = 0; c < last; ++c)
            cells.shows[c] = reached(r.matrix, cells.boxes[c]);
        prims.clear();
        const std::size_t n = cells.order.size();
        prims.reserve(n); // at once, as the order
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = backToFront ? n - 1 - k : k;
            Prm* p = cells.order[i];
            if (cells.shows[cells.cellOf[i]] && p != leftOut) prims.push_back(p);
        }
        return true;
    } catch (const std::bad_alloc&) { // what was made is dropped: the next picture tries again
        cells = Cells{};
        prims = {};
        return false;
    }
}
