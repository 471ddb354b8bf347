// model_list.cpp - the model list, its reordering, its bounding box, and the model state.
#include "model/model_list.h"

#include <new>

#include "model/model_walk.h"
#include "model/prm.h"

Prm* modelHead = nullptr;
Prm* selectedPrm = nullptr;
double modelSize = 50.0;
int modelListValid = 0;
int helpShown = 0;
unsigned long modelRevision = 0;
void (*modelChangeWatcher)() = nullptr;

namespace {

constexpr std::size_t kMostHeightNotes = 4096; // beyond these the model counts as changed
std::vector<Prm*> heightNotes;                 // primitives whose heights changed, not yet taken

// The length of the list that had this front primitive at this revision.
struct LengthNote {
    const Prm* head = nullptr;
    unsigned long revision = 0;
    long length = 0;
};
LengthNote lengthNote;

// Inserts p just before modelHead (after the back primitive); p alone forms the list when it is empty.
void insertBeforeHead(Prm* p) {
    if (!modelHead) {
        p->next = p;
        p->prev = p;
        modelHead = p;
        return;
    }
    Prm* back = modelHead->prev;
    p->next = modelHead;
    p->prev = back;
    back->next = p;
    modelHead->prev = p;
}

// Joins p's neighbours and clears p's links; modelHead is the caller's business.
void detach(Prm* p) {
    p->next->prev = p->prev;
    p->prev->next = p->next;
    p->next = nullptr;
    p->prev = nullptr;
}

} // namespace

void modelChanged() {
    if (modelChangeWatcher) modelChangeWatcher();
    ++modelRevision;
}

void changePrmHeight(Prm* p, double height) {
    p->height = height;
    if (heightNotes.size() < kMostHeightNotes) {
        try {
            heightNotes.push_back(p);
            return;
        } catch (const std::bad_alloc&) {
        }
    }
    heightNotes.clear(); // too many, or no room for the note: everything is worked out again
    modelChanged();
}

bool takeHeightChanges(unsigned long revision, std::vector<Prm*>& changed) {
    changed.clear();
    if (revision != modelRevision) { // notes about a model since changed (their primitives may be gone)
        heightNotes.clear();
        return false;
    }
    changed.swap(heightNotes);
    return true;
}

void linkPrm(Prm* p, bool atFront) {
    ++modelRevision;
    insertBeforeHead(p);
    if (atFront) modelHead = p;
}

void unlinkPrm(Prm* p) {
    if (!p->next) return; // not in the list
    if (modelChangeWatcher) modelChangeWatcher();
    ++modelRevision;
    if (p == modelHead) modelHead = (p->next == p) ? nullptr : p->next;
    detach(p);
}

void moveToFront(Prm* p) {
    if (p == modelHead) return;
    ++modelRevision;
    detach(p);
    insertBeforeHead(p);
    modelHead = p;
}

void moveToBack(Prm* p) {
    if (p == modelHead->prev) return; // already the back primitive
    ++modelRevision;
    if (p == modelHead) modelHead = p->next;
    detach(p);
    insertBeforeHead(p);
}

long modelLength() {
    if (!modelHead) return 0;
    if (lengthNote.head == modelHead && lengthNote.revision == modelRevision) return lengthNote.length;
    long n = 0;
    for ([[maybe_unused]] const Prm& p : modelPrms())
        ++n;
    noteModelLength(n);
    return n;
}

void noteModelLength(long primitives) {
    lengthNote = {modelHead, modelRevision, primitives};
}

long modelLengthUpTo(long most) {
    long n = 0;
    for ([[maybe_unused]] const Prm& p : modelPrms()) {
        if (n >= most) break;
        ++n;
    }
    return n;
}

long modelIndexOf(const Prm* p) {
    long i = 0;
    for (const Prm& q : modelPrms()) {
        if (&q == p) return i;
        ++i;
    }
    return -1; // null, or not in the model
}

int modelBox(double& xmin, double& xmax, double& ymin, double& ymax) {
    if (!modelHead) return 0;
    double x0, x1, y0, y1;
    modelHead->getBox(x0, x1, y0, y1);
    for (const Prm& p : modelPrms()) {
        double pxmin, pxmax, pymin, pymax;
        p.getBox(pxmin, pxmax, pymin, pymax);
        if (pxmin < x0) x0 = pxmin;
        if (pxmax > x1) x1 = pxmax;
        if (pymin < y0) y0 = pymin;
        if (pymax > y1) y1 = pymax;
    }
    xmin = x0;
    xmax = x1;
    ymin = y0;
    ymax = y1;
    return 1;
}

void clearModel() {
    while (modelHead)
        delete modelHead;
}
