// height_history.cpp - undo and redo of heights, and the heights' distance from the file (see height_history.h).
#include "model/height_history.h"

#include "model/model_list.h"
#include "model/prm.h"

HeightHistory heightHistory;

// A primitive not yet changed since the file was read or saved has the file's height now.
void HeightHistory::setHeight(Prm* p, double height) {
    const double fileHeight = fileHeights_.try_emplace(p, p->height).first->second;
    const bool differed = p->height != fileHeight, differs = height != fileHeight;
    if (differs && !differed) ++differing_;
    if (differed && !differs) --differing_;
    changePrmHeight(p, height);
}

void HeightHistory::record(Prm* p, double before) {
    const double after = p->height;
    if (before == after) return;
    p->height = before; // counted as the change from before to after
    setHeight(p, after);
    undone_.clear();
    if (open_ && done_.back().prm == p) {
        done_.back().after = after;
        return;
    }
    close();
    done_.push_back({p, before, after});
    open_ = true;
    if (done_.size() > HEIGHT_HISTORY_STEPS) done_.pop_front();
}

void HeightHistory::close() {
    if (open_ && done_.back().before == done_.back().after) done_.pop_back(); // a drag back to its start
    open_ = false;
}

bool HeightHistory::undo(HeightStep& step) {
    close();
    if (done_.empty()) return false;
    step = done_.back();
    done_.pop_back();
    setHeight(step.prm, step.before);
    undone_.push_back(step);
    return true;
}

bool HeightHistory::redo(HeightStep& step) {
    close();
    if (undone_.empty()) return false;
    step = undone_.back();
    undone_.pop_back();
    setHeight(step.prm, step.after);
    done_.push_back(step);
    return true;
}

void HeightHistory::clear() {
    done_.clear();
    undone_.clear();
    open_ = false;
    fileHeights_.clear();
    differing_ = 0;
    fileChanged_ = false;
}

void HeightHistory::markSaved() {
    close();
    fileHeights_.clear();
    differing_ = 0;
    fileChanged_ = false;
}

void HeightHistory::markFileChanged() {
    fileChanged_ = true;
}
