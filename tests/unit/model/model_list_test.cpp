// The model list: linking order, reordering, unlinking, the model box and clearing.
#include "model/model_list.h"
#include "model/prm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A primitive with a fixed box and a name, enough to watch the list.
class BoxPrm : public Prm {
public:
    // The base constructor links the new object into the global list, at the front or the back,
    // which is why many tests drop the pointer that new returns: the list keeps the object
    // reachable until it is deleted or clearModel runs. The default box is the unit square, for
    // tests that look only at order.
    BoxPrm(char name, bool atFront, double x0 = 0, double x1 = 1, double y0 = 0, double y1 = 1)
        : Prm(7, atFront), name(name), x0(x0), x1(x1), y0(y0), y1(y1) {}

    // The tests read only names, links, boxes and the base fields, so the overrides for geometry,
    // picking and drawing do nothing. Output parameters are left unwritten, so a caller must not
    // read them.
    int readGeom(FILE*) override { return 0; }
    int writeGeom(FILE*) const override { return 0; }
    int numVertices() const override { return 0; }
    void setVertex(int, double, double) override {}
    void getVertex(int, double&, double&) const override {}
    void setStartPoint(double, double) override {}
    void setEndPoint(double, double) override {}
    int isInside(double, double) const override { return 0; }
    int pickVertex(double, double, double, int&) const override { return 0; }
    int pickSide(double, double, double, int&) const override { return 0; }
    void translate(double, double) override {}
    void translateVertex(int, double, double) override {}
    void translateSide(int, double, double) override {}
    void getBox(double& xmin, double& xmax, double& ymin, double& ymax) const override {
        xmin = x0;
        xmax = x1;
        ymin = y0;
        ymax = y1;
    }
    void drawOutline2D() const override {}
    void drawFilled2D() const override {}
    void drawSolidGL() const override {}
    void drawEdgesGL() const override {}
    void drawSolidZbuffer() const override {}

    char name;
    double x0, x1, y0, y1;
};

// The cast is unchecked: every primitive in the list must be a BoxPrm, or reading the name is
// undefined behaviour.
char nameOf(const Prm* p) {
    return static_cast<const BoxPrm*>(p)->name;
}

// The names front to back; fails the test when the backward walk does not mirror the forward one.
std::string walk() {
    std::string forward, backward;
    // An empty list has a null head, which the loops below would dereference.
    if (!modelHead) return forward;
    Prm* p = modelHead;
    // The list is a ring with no null end, so the head is visited first and the walk stops on
    // coming back to it. The cap of 100 names ends the walk when a broken ring never returns to
    // the head.
    do {
        forward += nameOf(p);
        EXPECT_EQ(p->next->prev, p) << "broken link after " << nameOf(p);
        p = p->next;
    } while (p != modelHead && forward.size() < 100);
    // Starts at the back and puts each name before the earlier ones, so an intact ring spells the
    // same text: for CAB it builds B, AB, CAB.
    p = modelHead->prev;
    do {
        backward.insert(backward.begin(), nameOf(p));
        p = p->prev;
    } while (p != modelHead->prev && backward.size() < 100);
    EXPECT_EQ(forward, backward) << "the backward walk differs";
    return forward;
}

class ModelListTest : public ::testing::Test {
protected:
    // Runs after each test, even one cut short by a failed ASSERT, so no primitive is carried over
    // into the next test.
    void TearDown() override {
        clearModel();
        EXPECT_EQ(modelHead, nullptr);
    }
};

// These globals are read before the test changes anything, so it also relies on earlier tests in
// the same process leaving them at these values.
TEST_F(ModelListTest, StateStartsAsDocumented) {
    EXPECT_EQ(modelHead, nullptr);
    EXPECT_EQ(selectedPrm, nullptr);
    EXPECT_EQ(modelSize, 50.0);
    EXPECT_EQ(modelListValid, 0);
    EXPECT_EQ(helpShown, 0);
}

TEST_F(ModelListTest, NewPrimitiveHasDefaultFieldsAndIsAloneInTheList) {
    BoxPrm* a = new BoxPrm('A', false);
    EXPECT_EQ(a->kind, 7);
    EXPECT_EQ(a->selected, 0);
    EXPECT_EQ(a->color, 0);
    EXPECT_EQ(a->height, 0.0);
    EXPECT_EQ(modelHead, a);
    EXPECT_EQ(a->next, a);
    EXPECT_EQ(a->prev, a);
}

TEST_F(ModelListTest, CreationAtFrontAndBackOrdersTheWalk) {
    new BoxPrm('A', false);
    new BoxPrm('B', false);
    new BoxPrm('C', true);
    EXPECT_EQ(walk(), "CAB");
    new BoxPrm('D', true);
    new BoxPrm('E', false);
    EXPECT_EQ(walk(), "DCABE");
}

TEST_F(ModelListTest, IndexOfCountsFromTheFront) {
    BoxPrm* a = new BoxPrm('A', false);
    BoxPrm* b = new BoxPrm('B', false);
    BoxPrm* c = new BoxPrm('C', true); // CAB
    EXPECT_EQ(modelIndexOf(c), 0);
    EXPECT_EQ(modelIndexOf(a), 1);
    EXPECT_EQ(modelIndexOf(b), 2);
    EXPECT_EQ(modelIndexOf(nullptr), -1);
    // Deleting a primitive also unlinks it, so B moves up from 2 to 1.
    delete a;
    EXPECT_EQ(modelIndexOf(b), 1);
    unlinkPrm(c); // out of the list, not deleted
    EXPECT_EQ(modelIndexOf(c), -1);
    EXPECT_EQ(modelIndexOf(b), 0);
    // Once unlinked, C can't be reached from modelHead, so clearModel would not free it and the
    // test has to.
    delete c;
}

TEST_F(ModelListTest, FirstPrimitiveCreatedAtTheFrontIsAloneToo) {
    new BoxPrm('A', true);
    EXPECT_EQ(walk(), "A");
}

// Each case builds "ABCD" (front to back) and moves one primitive.
struct MoveCase {
    // Becomes the suffix of the test's name, so it must be unique among the cases and hold only
    // letters and digits.
    const char* name;
    bool toFront;
    int index; // position of the moved primitive in ABCD
    const char* expected;
};

class MoveTest : public ModelListTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, MovesOnlyThatPrimitive) {
    const MoveCase& c = GetParam();
    // All four are appended at the back, so the index in this vector equals the position from the
    // front.
    std::vector<Prm*> prims;
    for (char n : std::string("ABCD"))
        prims.push_back(new BoxPrm(n, false));
    if (c.toFront) {
        moveToFront(prims[c.index]);
    } else {
        moveToBack(prims[c.index]);
    }
    EXPECT_EQ(walk(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveTest,
    ::testing::Values(MoveCase{"FrontOfFront", true, 0, "ABCD"}, MoveCase{"FrontOfMiddle", true, 2, "CABD"},
                      MoveCase{"FrontOfBack", true, 3, "DABC"}, MoveCase{"BackOfBack", false, 3, "ABCD"},
                      MoveCase{"BackOfMiddle", false, 1, "ACDB"}, MoveCase{"BackOfFront", false, 0, "BCDA"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModelListTest, MoveToBackOfTheFrontOfTwoSwapsThem) {
    Prm* a = new BoxPrm('A', false);
    new BoxPrm('B', false);
    moveToBack(a);
    EXPECT_EQ(walk(), "BA");
}

TEST_F(ModelListTest, MovesOfALonePrimitiveChangeNothing) {
    Prm* a = new BoxPrm('A', false);
    moveToFront(a);
    moveToBack(a);
    EXPECT_EQ(walk(), "A");
    EXPECT_EQ(a->next, a);
}

// A is the head here, so the head must pass to B, and both of B's links must turn to B itself
// instead of the freed A.
TEST_F(ModelListTest, DeletingTheFrontOfTwoLeavesTheOtherLinkedToItself) {
    Prm* a = new BoxPrm('A', false);
    Prm* b = new BoxPrm('B', false);
    delete a;
    EXPECT_EQ(modelHead, b);
    EXPECT_EQ(b->next, b);
    EXPECT_EQ(b->prev, b);
}

TEST_F(ModelListTest, DeletingInnerAndBackPrimitivesKeepsTheOrder) {
    new BoxPrm('A', false);
    Prm* b = new BoxPrm('B', false);
    new BoxPrm('C', false);
    // D is the head's prev, so deleting it must relink the head too; the backward half of walk()
    // starts from there.
    Prm* d = new BoxPrm('D', false);
    delete b;
    EXPECT_EQ(walk(), "ACD");
    delete d;
    EXPECT_EQ(walk(), "AC");
}

TEST_F(ModelListTest, DeletingTheLastPrimitiveEmptiesTheList) {
    delete new BoxPrm('A', true);
    EXPECT_EQ(modelHead, nullptr);
}

TEST_F(ModelListTest, ClearModelDeletesEverything) {
    for (int i = 0; i < 5; ++i)
        new BoxPrm('a' + i, i % 2 == 0);
    EXPECT_EQ(modelLength(), 5);
    clearModel();
    EXPECT_EQ(modelHead, nullptr);
    EXPECT_EQ(modelLength(), 0);
    clearModel(); // an empty model stays empty
    EXPECT_EQ(modelHead, nullptr);
}

TEST_F(ModelListTest, CountingStopsWhereAsked) {
    for (int i = 0; i < 5; ++i)
        new BoxPrm('a' + i, i % 2 == 0);
    EXPECT_EQ(modelLengthUpTo(3), 3);
    EXPECT_EQ(modelLengthUpTo(0), 0);
    EXPECT_EQ(modelLengthUpTo(5), 5);
    EXPECT_EQ(modelLengthUpTo(9), 5);
}

// A length counted once stands for that list only as long as it is unchanged.
TEST_F(ModelListTest, ACountedLengthFollowsEveryChange) {
    for (int i = 0; i < 4; ++i)
        new BoxPrm('a' + i, false);
    EXPECT_EQ(modelLength(), 4);
    new BoxPrm('f', true);
    EXPECT_EQ(modelLength(), 5);
    moveToBack(modelHead);
    EXPECT_EQ(modelLength(), 5);
    delete modelHead->next;
    EXPECT_EQ(modelLength(), 4);
    // The head is swapped directly, without a list function, so a remembered length must not be
    // taken for that of another list. This pointer is the only way back to the four primitives.
    Prm* const model = modelHead;
    modelHead = nullptr; // a list of its own, as a model read aside
    EXPECT_EQ(modelLength(), 0);
    new BoxPrm('x', false);
    EXPECT_EQ(modelLength(), 1);
    // The second list must be cleared before the head is restored, or its primitive would leak.
    clearModel();
    modelHead = model;
    EXPECT_EQ(modelLength(), 4);
    noteModelLength(4);
    new BoxPrm('z', true); // a note is of the list as it stood
    EXPECT_EQ(modelLength(), 5);
}

TEST_F(ModelListTest, ModelBoxOfAnEmptyListLeavesTheOutputs) {
    // Four distinct values, so that a write to any output, or a swap of two, shows.
    double xmin = 7, xmax = 8, ymin = 9, ymax = 10;
    EXPECT_EQ(modelBox(xmin, xmax, ymin, ymax), 0);
    EXPECT_EQ(xmin, 7);
    EXPECT_EQ(xmax, 8);
    EXPECT_EQ(ymin, 9);
    EXPECT_EQ(ymax, 10);
}

TEST_F(ModelListTest, ModelBoxOfOnePrimitiveIsItsBox) {
    new BoxPrm('A', false, -1, 1, -1, 1);
    double xmin, xmax, ymin, ymax;
    // ASSERT rather than EXPECT: the outputs are uninitialised, and must not be compared if
    // modelBox reports an empty list.
    ASSERT_EQ(modelBox(xmin, xmax, ymin, ymax), 1);
    EXPECT_EQ(xmin, -1);
    EXPECT_EQ(xmax, 1);
    EXPECT_EQ(ymin, -1);
    EXPECT_EQ(ymax, 1);
}

TEST_F(ModelListTest, ModelBoxWidensOverEveryPrimitive) {
    // Each bound comes from a different primitive; the back one supplies ymax.
    new BoxPrm('A', false, -5, 0, 0, 1);
    // Created at the front, so the order is BACD and xmax comes from the head, ymax from the last
    // primitive. A walk that skipped B would give xmax 1, and one that stopped before D would give
    // ymax 1.
    new BoxPrm('B', true, 0, 6, 0, 1);
    new BoxPrm('C', false, 0, 1, -7, 1);
    new BoxPrm('D', false, 0, 1, 0, 8);
    double xmin, xmax, ymin, ymax;
    ASSERT_EQ(modelBox(xmin, xmax, ymin, ymax), 1);
    EXPECT_EQ(xmin, -5);
    EXPECT_EQ(xmax, 6);
    EXPECT_EQ(ymin, -7);
    EXPECT_EQ(ymax, 8);
}

} // namespace
