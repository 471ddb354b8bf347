// The height history: a drag is one step, undo and redo walk the steps, a new change forgets what could be
// redone, at least a hundred steps are kept, and "unsaved" follows the heights back and forth across a save
// and stays once the file changed under the edits.
#include "model/circ.h"
#include "model/height_history.h"
#include "model/model_list.h"

#include <gtest/gtest.h>

namespace {

class HeightHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = new Circ(false);
        b = new Circ(false);
        a->height = 1.0;
        b->height = 2.0;
    }
    void TearDown() override { clearModel(); }

    // The change the viewer makes: the height set, then recorded.
    void change(Prm* p, double height) {
        const double before = p->height;
        p->height = height;
        history.record(p, before);
    }

    HeightHistory history;
    Prm* a = nullptr;
    Prm* b = nullptr;
    HeightStep step;
};

TEST_F(HeightHistoryTest, ADragIsOneStep) {
    for (double h : {1.5, 2.5, 4.0})
        change(a, h);
    history.close();
    EXPECT_EQ(history.undoable(), 1u);
    ASSERT_TRUE(history.undo(step));
    EXPECT_EQ(step.prm, a);
    EXPECT_EQ(step.before, 1.0);
    EXPECT_EQ(step.after, 4.0);
    EXPECT_EQ(a->height, 1.0);
    ASSERT_TRUE(history.redo(step));
    EXPECT_EQ(a->height, 4.0);
    EXPECT_FALSE(history.redo(step));
}

TEST_F(HeightHistoryTest, ClosedStepsAndOtherPrimitivesAreStepsOfTheirOwn) {
    change(a, 3.0);
    history.close(); // a typed value
    change(a, 5.0);  // the same primitive again: a new step
    change(b, 7.0);  // another primitive ends the open step
    history.close();
    EXPECT_EQ(history.undoable(), 3u);
    ASSERT_TRUE(history.undo(step));
    EXPECT_EQ(step.prm, b);
    EXPECT_EQ(b->height, 2.0);
    ASSERT_TRUE(history.undo(step));
    EXPECT_EQ(a->height, 3.0);
    ASSERT_TRUE(history.undo(step));
    EXPECT_EQ(a->height, 1.0);
    EXPECT_FALSE(history.undo(step));
    EXPECT_EQ(a->height, 1.0);
}

TEST_F(HeightHistoryTest, ADragBackToItsStartIsNoStep) {
    change(a, 3.0);
    change(a, 1.0);
    history.close();
    EXPECT_EQ(history.undoable(), 0u);
    EXPECT_FALSE(history.unsaved());
    change(a, 1.0); // no change at all
    history.close();
    EXPECT_EQ(history.undoable(), 0u);
}

TEST_F(HeightHistoryTest, UndoClosesTheOpenStep) {
    change(a, 3.0);
    ASSERT_TRUE(history.undo(step)); // the drag still open
    EXPECT_EQ(a->height, 1.0);
    change(a, 2.0); // a new step, not a continuation of the undone one
    history.close();
    EXPECT_EQ(history.undoable(), 1u);
}

TEST_F(HeightHistoryTest, ANewChangeForgetsWhatCouldBeRedone) {
    change(a, 3.0);
    history.close();
    change(b, 4.0);
    history.close();
    ASSERT_TRUE(history.undo(step));
    EXPECT_EQ(history.redoable(), 1u);
    change(a, 6.0);
    history.close();
    EXPECT_EQ(history.redoable(), 0u);
    EXPECT_FALSE(history.redo(step));
    EXPECT_EQ(b->height, 2.0);
}

TEST_F(HeightHistoryTest, KeepsTheLastThousandSteps) {
    const int steps = static_cast<int>(HEIGHT_HISTORY_STEPS) + 50;
    for (int i = 1; i <= steps; ++i) {
        change(i % 2 ? a : b, 10.0 + i);
        history.close();
    }
    int undone = 0;
    while (history.undo(step))
        ++undone;
    EXPECT_EQ(undone, static_cast<int>(HEIGHT_HISTORY_STEPS));
    EXPECT_GE(undone, 100);
    // The oldest steps kept are those from step 51 on: a got back its height before step 51.
    EXPECT_EQ(a->height, 10.0 + 49);
    EXPECT_EQ(b->height, 10.0 + 50);
}

TEST_F(HeightHistoryTest, UnsavedFollowsTheHeightsAcrossASave) {
    EXPECT_FALSE(history.unsaved());
    change(a, 3.0);
    history.close();
    EXPECT_TRUE(history.unsaved());
    history.undo(step);
    EXPECT_FALSE(history.unsaved()); // back to the file's heights
    history.redo(step);
    EXPECT_TRUE(history.unsaved());
    history.markSaved();
    EXPECT_FALSE(history.unsaved());
    history.undo(step); // a height the saved file does not have
    EXPECT_TRUE(history.unsaved());
    history.redo(step);
    EXPECT_FALSE(history.unsaved());
    change(b, 9.0);
    change(b, 2.0); // back in the same drag
    EXPECT_FALSE(history.unsaved());
}

TEST_F(HeightHistoryTest, AFileChangedUnderTheEditsIsNotTheModelAnyMore) {
    change(a, 3.0);
    history.close();
    history.markFileChanged(); // the edits were kept over the file's new version
    history.undo(step);
    EXPECT_TRUE(history.unsaved()); // the heights read first, not the file's now
    history.markSaved();
    EXPECT_FALSE(history.unsaved());
    history.markFileChanged();
    history.clear(); // the file read again
    EXPECT_FALSE(history.unsaved());
}

TEST_F(HeightHistoryTest, ClearForgetsEverything) {
    change(a, 3.0);
    history.close();
    change(b, 5.0);
    history.clear(); // a new model
    EXPECT_FALSE(history.unsaved());
    EXPECT_FALSE(history.undo(step));
    EXPECT_FALSE(history.redo(step));
}

} // namespace
