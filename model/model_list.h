// model_list.h - the model: one circular doubly linked list of primitives, and the model state other modules
// read.
//
// modelHead is the front primitive (null when there is no model); the back primitive is modelHead->prev. A
// walk starts at modelHead and follows next until it has handled the back primitive. Drawing and picking walk
// front to back, so where bases overlap the front-most primitive wins. The list owns its primitives: they
// link themselves in when created (Prm's constructor) and out when deleted.
#pragma once

#include <vector>

class Prm;

// Model state
extern Prm* modelHead;     // front of the model list; null: no model
extern Prm* selectedPrm;   // the primitive picked last, or null
extern double modelSize;   // height scale: 50 at start, then the larger side of the loaded model's box
extern int modelListValid; // 1 while OpenGL display list 1 holds the current model
extern int helpShown;      // 1 while the help overlay is shown
// Counts changes to the model: a primitive linked, unlinked or moved in the list, or modelChanged. Whoever
// changes a primitive's base in place after it was drawn calls modelChanged, so that what was worked out
// from the model (the software renderer's cells, model_cells.h) is worked out again; it calls it before the
// change, since what is worked out in the background reads the bases (modelChangeWatcher).
extern unsigned long modelRevision;
void modelChanged();
// Called, when set, on this thread before a primitive is unlinked (so before it is deleted) and by
// modelChanged: whoever reads the primitives' bases on another thread stops reading them there.
extern void (*modelChangeWatcher)();

// Heights. Every change of a primitive's height after the model was read goes through changePrmHeight (the
// height history's, height_history.h, which the valuator, a typed height and undo and redo go through;
// anything to come), which notes the primitive, so that what was worked out from the solids (the cells'
// boxes) takes its new height in at its next use, without working out the rest again. The notes are taken, in the order
// the heights changed, by takeHeightChanges; so many notes that nobody took count as modelChanged instead.
void changePrmHeight(Prm* p, double height);
// The primitives noted since the last call (with repeats), into changed (its storage reused); false when
// modelRevision changed since instead (all of the model must be worked out again).
bool takeHeightChanges(unsigned long revision, std::vector<Prm*>& changed);

// Linking (called by Prm's constructor and destructor)
void linkPrm(Prm* p, bool atFront); // inserts a new primitive at the front or the back
void unlinkPrm(Prm* p);             // takes p out of the list; its next and prev become null

// Order
void moveToFront(Prm* p); // p, which is in the list, becomes the front primitive
void moveToBack(Prm* p);  // p, which is in the list, becomes the back primitive

// Whole model
// p's place from the front (0 first), or -1 when p is null or not in the model
long modelIndexOf(const Prm* p);
// The number of primitives in the model: counted once for each state of the list (the front primitive and
// modelRevision), whoever counted it, noteModelLength included.
long modelLength();
long modelLengthUpTo(long most);       // the number of primitives, counted no further than most (>= 0)
void noteModelLength(long primitives); // a walk of the whole list as it stands counted them
int modelBox(double& xmin, double& xmax, double& ymin, double& ymax); // 1 and the box, or 0 when empty
void clearModel();                                                    // deletes every primitive
