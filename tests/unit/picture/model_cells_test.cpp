// Which primitives a picture draws: never one that reaches into the view volume (cameras on cell edges,
// inside the model, looking along an axis, and seeded at random), in the model's order either way round,
// and after the model or a height changes.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/circ.h"
#include "model/height_history.h"
#include "model/model_list.h"
#include "model/model_walk.h"
#include "model/quad.h"
#include "picture/model_cells.h"
#include "zbuffer/projection.h"

namespace {

constexpr int kSide = 100; // primitives along each side of the grid, 10 units apart

void buildGrid() {
    for (int i = 0; i < kSide * kSide; ++i) {
        const double x = (i % kSide) * 10.0, y = (i / kSide) * 10.0;
        if (i % 2) {
            Circ* c = new Circ(false);
            c->cx = x + 5;
            c->cy = y + 5;
            c->radius = 3;
            c->height = 1 + i % 9;
        } else {
            Quad* q = new Quad(false);
            const double corners[4][2] = {{x + 1, y + 1}, {x + 9, y + 2}, {x + 8, y + 9}, {x + 2, y + 8}};
            for (int k = 0; k < 4; ++k)
                q->setVertex(k, corners[k][0], corners[k][1]);
            q->height = 1 + i % 5;
        }
    }
}

struct Camera {
    const char* name;
    double eye[3], centre[3], up[3];
    bool perspective;
    double window; // half the view window's side (on the near plane for a perspective camera)
    double nearDist, farDist;
};

void load(const Camera& c) {
    prjLoadIdentity();
    prjLookAt(c.eye[0], c.eye[1], c.eye[2], c.centre[0], c.centre[1], c.centre[2], c.up[0], c.up[1], c.up[2]);
    if (c.perspective) prjPerspective(c.nearDist, c.nearDist, c.farDist);
    prjParallel(-c.window, c.window, -c.window, c.window, c.nearDist, c.farDist);
}

// Whether a point lies in the view volume.
bool inView(double x, double y, double z) {
    const double* m = prjMatrix;
    const double w = m[12] * x + m[13] * y + m[14] * z + m[15];
    if (!(w > 0.0)) return false;
    prjTransformPoint(x, y, z);
    return std::fabs(x) <= 1 && std::fabs(y) <= 1 && std::fabs(z) <= 1;
}

// Whether any of many points of the primitive's solid (its base's outline and its inside, at the bottom,
// the top and between) lies in the view volume.
bool reachesView(const Prm& p) {
    double xmin, xmax, ymin, ymax;
    p.getBox(xmin, xmax, ymin, ymax);
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j) {
            const double x = xmin + (xmax - xmin) * i / 8, y = ymin + (ymax - ymin) * j / 8;
            if (!p.isInside(x, y)) continue;
            for (int k = 0; k <= 4; ++k)
                if (inView(x, y, p.height * k / 4)) return true;
        }
    return false;
}

class ModelCells : public ::testing::Test {
protected:
    void SetUp() override { buildGrid(); }
    void TearDown() override {
        clearModel();
        selectedPrm = nullptr;
    }
    // Every primitive left out of the picture shows nowhere in it; returns how many were drawn.
    std::size_t expectNoneThatShowsLeftOut(const char* name) {
        std::vector<Prm*> drawn;
        primitivesInView(zbSnapshotRaster(), nullptr, false, drawn);
        std::vector<Prm*> sorted = drawn;
        std::sort(sorted.begin(), sorted.end());
        for (Prm& p : modelPrms()) {
            if (!std::binary_search(sorted.begin(), sorted.end(), &p)) {
                EXPECT_FALSE(reachesView(p)) << name << ": primitive " << modelIndexOf(&p) << " was left out";
            }
        }
        return drawn.size();
    }
    // The primitives come in the model list's order, or the other way round.
    static void expectInListOrder(const std::vector<Prm*>& prims, bool backToFront) {
        std::map<const Prm*, int> place;
        for (Prm& p : modelPrms())
            place.emplace(&p, static_cast<int>(place.size()));
        for (std::size_t i = 1; i < prims.size(); ++i)
            ASSERT_EQ(place[prims[i - 1]] < place[prims[i]], !backToFront) << i;
    }
};

TEST_F(ModelCells, NoPrimitiveThatReachesIntoTheViewIsLeftOut) {
    const Camera cameras[] = {
        // the view window's sides on the cells' sides, and on a primitive's
        {"from above, a corner of the grid", {250, 250, 100}, {250, 250, 0}, {0, 1, 0}, false, 250, 1, 200},
        {"from above, edges off the cells", {333, 517, 100}, {333, 517, 0}, {0, 1, 0}, false, 41.5, 1, 200},
        {"inside the model, looking along x", {300, 505, 2}, {400, 505, 2}, {0, 0, 1}, true, 0.05, 0.1, 400},
        {"inside, looking down at a slant", {620, 380, 15}, {640, 420, 0}, {0, 0, 1}, true, 0.1, 0.1, 300},
        {"along the y axis, parallel", {500, -50, 3}, {500, 0, 3}, {0, 0, 1}, false, 30, 1, 2000},
        {"from far above the whole grid", {500, 500, 3000}, {500, 500, 0}, {0, 1, 0}, true, 0.5, 1, 5000},
    };
    for (const Camera& c : cameras) {
        load(c);
        const std::size_t drawn = expectNoneThatShowsLeftOut(c.name);
        if (std::string(c.name) != "from far above the whole grid") {
            EXPECT_LT(drawn, static_cast<std::size_t>(kSide * kSide / 2)) << c.name << ": most are left out";
        } else {
            EXPECT_EQ(drawn, static_cast<std::size_t>(kSide * kSide)) << c.name;
        }
    }
    std::mt19937 rng(41);
    std::uniform_real_distribution<double> place(-100, 1100), height(1, 60), turn(0, 6.283185307179586);
    for (int i = 0; i < 20; ++i) {
        const double x = place(rng), y = place(rng), a = turn(rng);
        const Camera c{
            "seeded", {x, y, height(rng)}, {x + std::cos(a), y + std::sin(a), 0}, {0, 0, 1}, true, 0.07, 0.1,
            500};
        load(c);
        expectNoneThatShowsLeftOut("seeded camera (seed 41)");
    }
}

TEST_F(ModelCells, ThePrimitivesComeInTheListsOrderEitherWayRoundWithoutTheOneLeftOut) {
    load({"", {500, 500, 3000}, {500, 500, 0}, {0, 1, 0}, true, 0.5, 1, 5000});
    std::vector<Prm*> forward, backward;
    Prm* leftOut = modelHead->next->next;
    primitivesInView(zbSnapshotRaster(), leftOut, false, forward);
    primitivesInView(zbSnapshotRaster(), leftOut, true, backward);
    ASSERT_EQ(forward.size(), static_cast<std::size_t>(kSide * kSide - 1));
    EXPECT_EQ(std::count(forward.begin(), forward.end(), leftOut), 0);
    Prm* p = modelHead;
    for (Prm* q : forward) {
        if (p == leftOut) p = p->next;
        ASSERT_EQ(q, p);
        p = p->next;
    }
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, forward);
}

// The primitives are listed run by run of one cell where the model list has such runs (the grid's order),
// place by place where it has too many (a shuffled one): either way round, the lists are those of the
// model's order, and they stay what they were once the rays' bins are made.
TEST_F(ModelCells, ListingByRunsOrByPlacesKeepsTheOrderAndStaysOnceTheBinsAreMade) {
    const Camera cameras[] = {
        {"from above, a corner of the grid", {250, 250, 100}, {250, 250, 0}, {0, 1, 0}, false, 250, 1, 200},
        {"inside, looking down at a slant", {620, 380, 15}, {640, 420, 0}, {0, 0, 1}, true, 0.1, 0.1, 300},
        {"from far above the whole grid", {500, 500, 3000}, {500, 500, 0}, {0, 1, 0}, true, 0.5, 1, 5000},
    };
    for (bool shuffled : {false, true}) {
        if (shuffled) {
            std::mt19937 rng(7);
            std::vector<Prm*> all;
            for (Prm& p : modelPrms())
                all.push_back(&p);
            std::shuffle(all.begin(), all.end(), rng);
            for (Prm* p : all)
                moveToFront(p);
        }
        Prm* leftOut = modelHead->next->next;
        for (const Camera& c : cameras) {
            SCOPED_TRACE(std::string(c.name) + (shuffled ? ", shuffled" : ""));
            load(c);
            for (bool backToFront : {false, true}) {
                modelChanged(); // the cells made again, without bins
                std::vector<Prm*> byPlaces, byRuns;
                primitivesInView(zbSnapshotRaster(), leftOut, backToFront, byPlaces);
                awaitRayBins();
                primitivesInView(zbSnapshotRaster(), leftOut, backToFront, byRuns);
                EXPECT_FALSE(byPlaces.empty());
                EXPECT_EQ(byRuns, byPlaces);
                expectInListOrder(byRuns, backToFront);
            }
        }
    }
}

// A drawing takes the primitives in view chunk by chunk, on several threads: chunks of any length, from any
// place, give the list in order either way round, for a view of the whole grid and for one of stretches of
// it (cells left out, and the primitive left out inside a stretch).
TEST_F(ModelCells, ChunksOfThePrimitivesInViewMakeUpTheirList) {
    const Camera cameras[] = {
        {"from far above the whole grid", {500, 500, 3000}, {500, 500, 0}, {0, 1, 0}, true, 0.5, 1, 5000},
        {"from above, edges off the cells", {333, 517, 100}, {333, 517, 0}, {0, 1, 0}, false, 41.5, 1, 200},
    };
    Prm* leftOut = modelHead;
    for (int i = 0; i < kSide * 51 + 33; ++i) // in the second camera's view
        leftOut = leftOut->next;
    for (const Camera& c : cameras) {
        load(c);
        for (bool backToFront : {false, true}) {
            std::vector<Prm*> whole;
            InView view;
            ASSERT_TRUE(primitivesInView(zbSnapshotRaster(), leftOut, backToFront, whole));
            ASSERT_TRUE(primitivesInView(zbSnapshotRaster(), leftOut, backToFront, view));
            ASSERT_EQ(view.size(), whole.size());
            EXPECT_EQ(std::count(whole.begin(), whole.end(), leftOut), 0);
            expectInListOrder(whole, backToFront);
            for (std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{37}, whole.size()}) {
                SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk) +
                             (backToFront ? ", back to front" : ""));
                std::vector<Prm*> chunked;
                for (std::size_t from = 0; from < view.size(); from += chunk)
                    view.visit(from, std::min(view.size(), from + chunk),
                               [&chunked](Prm& p) { chunked.push_back(&p); });
                EXPECT_EQ(chunked, whole);
            }
        }
    }
}

TEST_F(ModelCells, APrimitiveThatGrowsIntoTheViewIsDrawn) {
    // the camera looks at the sky above the grid's middle: nothing reaches up there
    load({"", {505, 505, 200}, {505, 505, 300}, {0, 1, 0}, true, 0.1, 0.1, 50});
    std::vector<Prm*> drawn;
    primitivesInView(zbSnapshotRaster(), nullptr, false, drawn);
    ASSERT_TRUE(drawn.empty());
    Prm* middle = modelHead;
    for (int i = 0; i < kSide * 50 + 50; ++i)
        middle = middle->next;
    middle->height = 260; // the model says it changed: its cell grows with it
    modelChanged();
    primitivesInView(zbSnapshotRaster(), nullptr, false, drawn);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), middle), 1);

    // heights changed in place (the valuator's, an undo's), one after the other with pictures between, and
    // no word of a change to the model: each is followed, and the first stays in view after the second
    Prm* other = middle->next->next;
    Prm* third = other->next->next;
    changePrmHeight(other, 270);
    primitivesInView(zbSnapshotRaster(), nullptr, false, drawn);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), other), 1);
    changePrmHeight(third, 275);
    primitivesInView(zbSnapshotRaster(), nullptr, false, drawn);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), other), 1) << "the first raised primitive vanished";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), third), 1);

    Prm* added = new Circ(true); // a new primitive, in front
    static_cast<Circ*>(added)->cx = 505;
    static_cast<Circ*>(added)->cy = 505;
    static_cast<Circ*>(added)->radius = 1;
    added->height = 280;
    primitivesInView(zbSnapshotRaster(), nullptr, false, drawn);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), added);
}

// An undo that raises a primitive back into the view, after the cells were made with its lowered height: the
// history's change reaches the cells as the valuator's does.
TEST_F(ModelCells, AnUndoThatRaisesAPrimitiveIntoTheViewIsFollowed) {
    load({"", {505, 505, 200}, {505, 505, 300}, {0, 1, 0}, true, 0.1, 0.1, 50});
    Prm* middle = modelHead;
    for (int i = 0; i < kSide * 50 + 50; ++i)
        middle = middle->next;
    middle->height = 260; // as read
    const double read = middle->height;
    middle->height = 1; // lowered, a step of the history
    heightHistory.record(middle, read);
    modelChanged(); // the cells made anew, with the lowered height
    std::vector<Prm*> drawn;
    primitivesInView(zbSnapshotRaster(), nullptr, false, drawn);
    ASSERT_EQ(std::count(drawn.begin(), drawn.end(), middle), 0);
    HeightStep step;
    ASSERT_TRUE(heightHistory.undo(step));
    primitivesInView(zbSnapshotRaster(), nullptr, false, drawn);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), middle), 1) << "the undone height is in the cells";
    heightHistory.clear();
}

TEST_F(ModelCells, APrimitiveThatIsNotANumberIsAlwaysDrawn) {
    Circ* broken = new Circ(false);
    broken->cx = NAN;
    broken->radius = 1;
    broken->height = 1;
    load({"", {505, 505, 200}, {505, 505, 300}, {0, 1, 0}, true, 0.1, 0.1, 50});
    std::vector<Prm*> drawn;
    primitivesInView(zbSnapshotRaster(), nullptr, false, drawn);
    EXPECT_EQ(drawn, std::vector<Prm*>{broken});
}

} // namespace
