// height_edits.cpp - height changes as history steps, undo and redo in the main view (see height_edits.h).
#include "glview/height_edits.h"

#include <cstdio>

#include "glview/scene_gl.h"
#include "model/height_history.h"
#include "model/model_list.h"
#include "model/prm.h"
#include "toolkit/tk_text.h"

namespace {

bool inGesture = false;

// The drawing after p's height changed (the cells take the new height by themselves: changePrmHeight,
// model_list.h).
void follow(Prm* p) {
    refreshModelList(p, nullptr);
}

std::string stepText(const char* format, const HeightStep& step, double from, double to) {
    char text[160];
    std::snprintf(text, sizeof text, format, modelIndexOf(step.prm) + 1, from / modelSize, to / modelSize);
    return text;
}

} // namespace

void setPrmHeight(Prm* p, double height) {
    const double before = p->height;
    p->height = height; // the step's end; the history sets it as a change (changePrmHeight)
    heightHistory.record(p, before);
    if (!inGesture) heightHistory.close();
    follow(p);
}

void beginHeightGesture() {
    if (inGesture) return;
    heightHistory.close(); // a change typed before is a step of its own
    inGesture = true;
}

void endHeightGesture() {
    heightHistory.close();
    inGesture = false;
}

std::string undoHeightChange() {
    inGesture = false;
    HeightStep step;
    if (!heightHistory.undo(step)) return tkText(" Nada a desfazer. ");
    follow(step.prm);
    return stepText(tkText(" Desfeito: altura do primitivo %ld de %.2f para %.2f. "), step, step.after,
                    step.before);
}

std::string redoHeightChange() {
    inGesture = false;
    HeightStep step;
    if (!heightHistory.redo(step)) return tkText(" Nada a refazer. ");
    follow(step.prm);
    return stepText(tkText(" Refeito: altura do primitivo %ld de %.2f para %.2f. "), step, step.before,
                    step.after);
}
