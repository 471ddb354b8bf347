// height_history.h - the heights changed since the model was read: undo, redo, and whether the heights still
// are the file's.
//
// Every change of a primitive's height is recorded as (primitive, height before, height after). Changes of the
// same primitive in a row join one step until the step is closed: a valuator drag sends many changes and is
// closed at its release, a typed value is one change closed at once. A step that ends where it began is
// dropped. Recording a new step forgets what could be redone. The last HEIGHT_HISTORY_STEPS steps are kept.
//
// The history also keeps each changed primitive's height in the file (the one it had when the model was read
// or last saved), so that unsaved() says whether some height differs from the file, undo back to the file
// included. Once the file has changed on disk under the edits (markFileChanged), the heights are no longer
// the file's whatever is undone, until they are saved or the model is read again. The history holds
// primitives by address: clear it whenever the model is replaced.
#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>

class Prm;

constexpr std::size_t HEIGHT_HISTORY_STEPS = 1000;

struct HeightStep {
    Prm* prm = nullptr;
    double before = 0.0; // the height before the step
    double after = 0.0;  // the height after it
};

class HeightHistory {
public:
    // p's height was just changed from `before` to p->height.
    void record(Prm* p, double before);
    void close(); // the step being recorded is complete
    // Undoes the last step (closing it first): its primitive gets its height before; false when there is none.
    bool undo(HeightStep& step);
    // Redoes the step undone last: its primitive gets its height after; false when there is none.
    bool redo(HeightStep& step);
    void clear();           // a new model: no steps, and its heights are the file's
    void markSaved();       // the current heights are the file's now; the steps stay
    void markFileChanged(); // the file changed on disk and the edits were kept over it
    bool unsaved() const { return differing_ > 0 || fileChanged_; }
    std::size_t undoable() const { return done_.size(); }
    std::size_t redoable() const { return undone_.size(); }

private:
    void setHeight(Prm* p, double height); // keeps the count of heights that differ from the file

    std::deque<HeightStep> done_, undone_;
    bool open_ = false;                                  // done_.back() may still grow
    std::unordered_map<const Prm*, double> fileHeights_; // heights in the file of the primitives changed
    std::size_t differing_ = 0;                          // of those, the ones whose height differs now
    bool fileChanged_ = false;                           // since the file was read or saved
};

extern HeightHistory heightHistory; // the viewer's model's
