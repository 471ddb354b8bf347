// model_cells.cpp - the model's primitives by place (see model_cells.h).
#include "picture/model_cells.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/prm.h"
#include "picture/cell_rays.h"
#include "picture/work_parts.h"
#include "zbuffer/batch.h"

namespace {

constexpr double kPrimitivesPerCell = 256.0;
constexpr int kLargestSide = 1024; // cells along x and along y, at most

struct Box {
    double lo[3], hi[3];
    void take(const double boxLo[3], const double boxHi[3]) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = boxLo[k] < lo[k] ? boxLo[k] : lo[k]; // finite boxes: std::fmin and std::fmax are calls
            hi[k] = boxHi[k] > hi[k] ? boxHi[k] : hi[k];
        }
    }
};

struct Cells {
    const Prm* head = nullptr;
    unsigned long revision = 0;
    bool made = false;
    PrmOrder order;         // the model list, front to back
    CellPlaces cellOf;      // each primitive's cell, by its place in order: in runs where it may be
    std::vector<Box> boxes; // the cells' boxes; the last cell always shows
    std::vector<std::uint32_t> counts; // the cells' primitives
    std::vector<char> shows;           // per cell, for the current picture: how it shows (Shown)
    std::vector<Prm*> changed;         // heights changed since the last picture
    std::vector<char> castable;        // per cell: rays may draw it (cell_rays.h)
    RayBins bins;                      // for the rays, made when first wanted
    bool binsMade = false;
    int columns = 1, rows = 1;
    double x0 = 0, y0 = 0, cellWidth = 1, cellHeight = 1;
    double perWidth = 1, perHeight = 1; // 1 / cellWidth, 1 / cellHeight: cellAt multiplies
};

enum Shown : char { kOut, kPrimitives, kRays };
// A cell whose box covers at most this many pixels across, on the screen, is drawn by rays where it may be,
constexpr double kRayPixels = 24.0;
// and where those pixels are no more than its primitives: a ray costs about what a small primitive's facets
// do, so a cell of fewer primitives than pixels is drawn sooner from its primitives.
constexpr double kRayPixelsPerPrimitive = 1.0;

Cells cells;

// The bins made on a thread of their own, from the cells' order and cellOf, which stay as they are while it
// runs (whatever makes the cells again stops it first), and from the primitives' bases, which stay as they
// are until modelChangeWatcher (model_list.h) stops it. It does not read the heights.
struct BinBuilder {
    std::thread thread;
    std::atomic<bool> stop{false}, done{false};
    bool made = false; // when done: the bins were made (else there was no memory for them)
    RayBins bins;
    std::vector<char> castable;
    ~BinBuilder() { halt(); }
    bool running() const { return thread.joinable(); }
    // Stops the thread, if any, and drops what it made.
    void halt() {
        if (modelChangeWatcher == haltBuilder) modelChangeWatcher = nullptr;
        stop = true;
        if (thread.joinable()) thread.join();
        stop = false;
        done = false;
        bins = RayBins{};
        castable = {};
    }
    static void haltBuilder();
};

BinBuilder builder; // after cells: stopped before the cells it reads are gone

void BinBuilder::haltBuilder() {
    builder.halt();
}

// std::fmin and std::fmax, which are calls, where neither a NaN nor the sign of a zero matters: b when a is
// NaN.
double lesser(double a, double b) {
    return b < a ? b : a;
}
double greater(double a, double b) {
    return b > a ? b : a;
}

// The box of a primitive's solid; false when it is not a finite number.
bool solidBox(const Prm& p, double lo[3], double hi[3]) {
    p.getBox(lo[0], hi[0], lo[1], hi[1]);
    lo[2] = lesser(0.0, p.height);
    hi[2] = greater(0.0, p.height);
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
    cells.perWidth = 1 / cells.cellWidth;
    cells.perHeight = 1 / cells.cellHeight;
}

// The cell of a point: every use goes through here, so that a point near an edge between two cells always
// falls in the same one. A place beyond the grid's last column or row (or NaN) clamps: truncation is the
// floor of any place it keeps.
std::uint32_t cellAt(double x, double y) {
    const double column = (x - cells.x0) * cells.perWidth, row = (y - cells.y0) * cells.perHeight;
    const int c =
        column > 0.0 ? (column < cells.columns - 1 ? static_cast<int>(column) : cells.columns - 1) : 0;
    const int r = row > 0.0 ? (row < cells.rows - 1 ? static_cast<int>(row) : cells.rows - 1) : 0; // NaN: 0
    return static_cast<std::uint32_t>(r * cells.columns + c);
}

// The cell a primitive was put in, by its base's centre (the heights do not move it).
std::size_t cellOfPrm(const Prm& p) {
    double lo[3], hi[3];
    return solidBox(p, lo, hi) ? cellAt(0.5 * (lo[0] + hi[0]), 0.5 * (lo[1] + hi[1]))
                               : cells.boxes.size() - 1;
}

// The bounds of the finite bases' centres.
struct Centres {
    double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
    void take(const Centres& c) {
        xmin = lesser(xmin, c.xmin);
        xmax = greater(xmax, c.xmax);
        ymin = lesser(ymin, c.ymin);
        ymax = greater(ymax, c.ymax);
    }
};

constexpr std::size_t kLeastPerPart = 1 << 16; // primitives; fewer go to fewer threads
constexpr std::size_t kPlacesAtOnce = 1 << 20; // placed on the threads before their cells are kept, here

// The centres of the primitives at places from .. to - 1 of the order.
Centres centresOf(std::size_t from, std::size_t to) {
    Centres c;
    for (std::size_t i = from; i < to; ++i) {
        double lo[3], hi[3];
        if (!solidBox(*cells.order[i], lo, hi)) continue;
        const double x = 0.5 * (lo[0] + hi[0]), y = 0.5 * (lo[1] + hi[1]);
        c.xmin = lesser(c.xmin, x);
        c.xmax = greater(c.xmax, x);
        c.ymin = lesser(c.ymin, y);
        c.ymax = greater(c.ymax, y);
    }
    return c;
}

// The primitives at places from .. to - 1 into their cells: each one's cell into placed[place - first], its
// solid's box into boxes (a part's own, or the cells').
void place(std::size_t from, std::size_t to, std::size_t first, std::uint32_t* placed, Box* boxes,
           std::uint32_t always) {
    for (std::size_t i = from; i < to; ++i) {
        double lo[3], hi[3];
        const bool finite = solidBox(*cells.order[i], lo, hi);
        const std::uint32_t cell = finite ? cellAt(0.5 * (lo[0] + hi[0]), 0.5 * (lo[1] + hi[1])) : always;
        placed[i - first] = cell;
        if (finite) boxes[cell].take(lo, hi);
    }
}

// The cells made on up to as many threads as there are processors, each going through a part of the order
// twice: for the grid, then into the cells, a stretch of the order at a time, whose cells are then kept in
// their order here.
void make() {
    builder.halt();
    cells.made = false; // until it is done
    cells.order.begin(static_cast<std::size_t>(modelLength()));
    for (Prm& p : modelPrms())
        cells.order.push(&p);
    const std::size_t n = cells.order.size();
    const int parts =
        static_cast<int>(std::min<std::size_t>(workPartsFor(ZB_ALL_THREADS), n / kLeastPerPart + 1));
    Centres centres[MOST_WORK_PARTS];
    inWorkParts(parts,
                [&centres, n, parts](int k) { centres[k] = centresOf(n * k / parts, n * (k + 1) / parts); });
    for (int k = 1; k < parts; ++k)
        centres[0].take(centres[k]);
    planGrid(centres[0].xmin, centres[0].xmax, centres[0].ymin, centres[0].ymax);
    const std::uint32_t always = static_cast<std::uint32_t>(cells.columns * cells.rows);
    const Box empty{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
    cells.boxes.assign(always + 1, empty);
    cells.counts.assign(always + 1, 0);
    cells.shows.assign(always + 1, kPrimitives);
    cells.castable.clear();
    cells.bins = RayBins{};
    cells.binsMade = false;
    // here, before the threads: none of them may run out of memory
    std::vector<std::vector<Box>> partBoxes(static_cast<std::size_t>(parts - 1), cells.boxes);
    std::vector<std::uint32_t> placed(std::min(n, kPlacesAtOnce));
    cells.cellOf.begin(n);
    for (std::size_t from = 0; from < n; from += kPlacesAtOnce) {
        const std::size_t count = std::min(kPlacesAtOnce, n - from);
        inWorkParts(parts, [&partBoxes, &placed, from, count, parts, always](int k) {
            Box* boxes = k == 0 ? cells.boxes.data() : partBoxes[k - 1].data();
            place(from + count * k / parts, from + count * (k + 1) / parts, from, placed.data(), boxes,
                  always);
        });
        for (std::size_t i = 0; i < count; ++i) {
            cells.cellOf.add(placed[i]);
            ++cells.counts[placed[i]];
        }
    }
    cells.cellOf.end();
    for (const std::vector<Box>& boxes : partBoxes)
        for (std::uint32_t c = 0; c <= always; ++c)
            cells.boxes[c].take(boxes[c].lo, boxes[c].hi);
    cells.head = modelHead;
    cells.revision = modelRevision;
    cells.made = true;
}

// Where the corners of a cell's box fall in NDC x and y.
struct ScreenBox {
    double xlo = HUGE_VAL, xhi = -HUGE_VAL, ylo = HUGE_VAL, yhi = -HUGE_VAL;
};

// How a cell of that box and that many primitives shows: out when it holds no primitive or all its corners
// lie beyond one side of the view volume; where rays are asked for, by rays when every corner lies inside
// the view volume and the corners span at most kRayPixels columns and rows of the raster (on the screen
// within `screen`), and no more pixels than kRayPixelsPerPrimitive times its primitives; else from its
// primitives.
Shown reached(const ZbRaster& r, const Box& b, std::uint32_t primitives, bool rays, ScreenBox& screen) {
    if (b.lo[0] > b.hi[0]) return kOut; // empty
    const double* m = r.matrix;
    int outside = 0x3F, reaching = 0; // sides all the corners lie beyond, and that some corner lies beyond
    for (int i = 0; i < 8 && (outside || rays); ++i) {
        const double x = i & 1 ? b.hi[0] : b.lo[0], y = i & 2 ? b.hi[1] : b.lo[1],
                     z = i & 4 ? b.hi[2] : b.lo[2];
        const double cx = m[0] * x + m[1] * y + m[2] * z + m[3];
        const double cy = m[4] * x + m[5] * y + m[6] * z + m[7];
        const double cz = m[8] * x + m[9] * y + m[10] * z + m[11];
        const double w = m[12] * x + m[13] * y + m[14] * z + m[15];
        const int beyond = (cx < -w) | (cx > w) << 1 | (cy < -w) << 2 | (cy > w) << 3 | (cz < -w) << 4 |
                           (cz > w) << 5; // a NaN is beyond none
        outside &= beyond;
        reaching |= beyond | !(w > 0.0) << 6;
        screen.xlo = std::fmin(screen.xlo, cx / w);
        screen.xhi = std::fmax(screen.xhi, cx / w);
        screen.ylo = std::fmin(screen.ylo, cy / w);
        screen.yhi = std::fmax(screen.yhi, cy / w);
    }
    if (outside != 0) return kOut;
    if (!rays || reaching != 0) return kPrimitives;
    const double across = (screen.xhi - screen.xlo) * 0.5 * r.width,
                 up = (screen.yhi - screen.ylo) * 0.5 * r.height;
    const bool small =
        across <= kRayPixels && up <= kRayPixels && across * up <= kRayPixelsPerPrimitive * primitives;
    return small ? kRays : kPrimitives; // a NaN is not small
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

// The bins made on the builder's thread, started when the cells are current and the bins are neither made
// nor being made.
void startBins() {
    if (!cells.made || cells.binsMade || builder.running() || builder.done) return;
    const std::size_t last = cells.boxes.size() - 1;
    const double x0 = cells.x0, y0 = cells.y0, width = cells.columns * cells.cellWidth,
                 height = cells.rows * cells.cellHeight;
    try {
        builder.thread = std::thread([last, x0, y0, width, height] {
            try {
                builder.made = makeRayBins(cells.order, cells.cellOf, last, x0, y0, width, height,
                                           builder.bins, builder.castable, &builder.stop);
            } catch (const std::bad_alloc&) {
                builder.made = false;
                builder.bins = RayBins{};
                builder.castable = {};
            }
            builder.done = true;
        });
        modelChangeWatcher = BinBuilder::haltBuilder;
    } catch (const std::system_error&) { // no thread: the bins are made here, now
        cells.binsMade =
            makeRayBins(cells.order, cells.cellOf, last, x0, y0, width, height, cells.bins, cells.castable);
    }
}

// The builder's bins taken into the cells when it is done, without waiting for it; started when it is not.
// Where there was no memory for them, no cell of this model is drawn by rays.
void takeBins() {
    if (!builder.done) return startBins();
    if (builder.running()) builder.thread.join();
    modelChangeWatcher = nullptr;
    builder.done = false;
    cells.bins = std::move(builder.bins);
    cells.castable = std::move(builder.castable);
    builder.bins = RayBins{};
    builder.castable = {};
    if (!builder.made) cells.castable.assign(cells.boxes.size() - 1, 0);
    cells.binsMade = true;
}

// Which cells show, and how; rays draw only cells that may be (the bins made for them when first wanted),
// never the one holding leftOut. The rays' pixels and heights go into `rays`.
void markCells(const ZbRaster& r, const Prm* leftOut, RayPass* rays) {
    const std::size_t last = cells.boxes.size() - 1;
    if (!cells.binsMade && (rays || builder.done)) takeBins(); // done ones are taken by still frames too
    const bool casting = rays && cells.binsMade;               // until then the facets draw every cell
    const std::size_t held = rays && leftOut ? cellOfPrm(*leftOut) : last;
    if (rays) {
        rays->mask.assign(static_cast<std::size_t>(r.width) * r.height, 0);
        rays->zlo = HUGE_VAL;
        rays->zhi = -HUGE_VAL;
    }
    for (std::size_t c = 0; c < last; ++c) {
        ScreenBox screen;
        const bool castable = casting && cells.castable[c] && c != held;
        Shown shown = reached(r, cells.boxes[c], cells.counts[c], castable, screen);
        cells.shows[c] = shown;
        if (shown != kRays) continue;
        markRays(r, *rays, screen.xlo, screen.xhi, screen.ylo, screen.yhi);
        rays->zlo = std::fmin(rays->zlo, cells.boxes[c].lo[2]);
        rays->zhi = std::fmax(rays->zhi, cells.boxes[c].hi[2]);
    }
}

} // namespace

// Builds an InView stretch by stretch, from the front of the order to its back.
struct InViewListing {
    InView& view;
    void begin(bool backToFront) {
        view.stretches_.clear();
        view.order_ = &cells.order;
        view.total_ = 0;
        view.backToFront_ = backToFront;
    }
    // Places [start, end) of the order, after those taken so far.
    void take(std::size_t start, std::size_t end) {
        if (start == end) return;
        const bool follows =
            !view.stretches_.empty() &&
            view.stretches_.back().start + (view.total_ - view.stretches_.back().before) == start;
        if (!follows)
            view.stretches_.push_back(
                {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(view.total_)});
        view.total_ += end - start;
    }
    // After the last stretch: the one that marks the end.
    void end() { view.stretches_.push_back({0, static_cast<std::uint32_t>(view.total_)}); }
    // Places [start, end) but that of leftOut.
    void takeBut(std::size_t start, std::size_t end, const Prm* leftOut) {
        for (std::size_t i = start; i < end; ++i)
            if (cells.order[i] == leftOut) {
                take(start, i);
                start = i + 1;
            }
        take(start, end);
    }
};

namespace {

// The primitives of the cells shown from their primitives, but leftOut, into view: run by run where there
// are runs (a run of a cell that does not show costs nothing), else place by place.
void listShown(const Prm* leftOut, bool backToFront, InView& view) {
    InViewListing listing{view};
    listing.begin(backToFront);
    const std::vector<CellPlaces::Run>& runs = cells.cellOf.runs();
    if (runs.empty()) {
        cells.cellOf.each(0, cells.cellOf.size(), [&](std::size_t i, std::uint32_t cell) {
            if (cells.shows[cell] == kPrimitives && cells.order[i] != leftOut) listing.take(i, i + 1);
        });
        return listing.end();
    }
    const std::size_t held = leftOut ? cellOfPrm(*leftOut) : cells.boxes.size(); // none when no leftOut
    const std::size_t n = runs.size() - 1; // the last one only marks the end
    for (std::size_t j = 0; j < n; ++j) {
        if (cells.shows[runs[j].cell] != kPrimitives) continue;
        if (runs[j].cell == held)
            listing.takeBut(runs[j].start, runs[j + 1].start, leftOut);
        else
            listing.take(runs[j].start, runs[j + 1].start);
    }
    listing.end();
}

} // namespace

bool primitivesInView(const ZbRaster& r, const Prm* leftOut, bool backToFront, InView& view, RayPass* rays) {
    try {
        bringUpToDate();
        markCells(r, leftOut, rays);
        listShown(leftOut, backToFront, view);
        return true;
    } catch (const std::bad_alloc&) { // what was made is dropped: the next picture tries again
        builder.halt();
        cells = Cells{};
        view = InView{};
        if (rays) *rays = RayPass{};
        return false;
    }
}

bool primitivesInView(const ZbRaster& r, const Prm* leftOut, bool backToFront, std::vector<Prm*>& prims,
                      RayPass* rays) {
    InView view;
    prims.clear();
    if (!primitivesInView(r, leftOut, backToFront, view, rays)) return false;
    try {
        view.list(prims);
        return true;
    } catch (const std::bad_alloc&) {
        prims = {};
        return false;
    }
}

void InView::list(std::vector<Prm*>& prims) const {
    prims.clear();
    prims.reserve(total_);
    visit(0, total_, [&prims](Prm& p) { prims.push_back(&p); });
}

void drawCellRays(ZbRaster& r, const RayPass& rays, const Prm* leftOut, int threads) {
    if (rays.zlo <= rays.zhi) castRays(r, rays, cells.bins, cells.order, leftOut, threads);
}

void prepareRayBins() {
    const bool current = cells.made && cells.head == modelHead && cells.revision == modelRevision;
    try {
        if (current) startBins();
    } catch (const std::bad_alloc&) { // made here, without a thread: the first coarse frame tries again
        cells.bins = RayBins{};
        cells.castable = {};
    }
}

void awaitRayBins() {
    try {
        bringUpToDate();
    } catch (const std::bad_alloc&) {
        builder.halt();
        cells = Cells{};
        return;
    }
    prepareRayBins();
    if (builder.running()) builder.thread.join(); // done, so taken at the next picture
}
