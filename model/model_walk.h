// model_walk.h - walking the model list front to back (model_list.h) in a range-for:
//
//   for (Prm& p : modelPrms()) ...       every primitive from modelHead to the back one, once each
//
// break and return leave the walk as in any loop. The walk follows next from the primitive in hand, so the
// list must not change during it (the primitive in hand deleted, or moved, included); an empty model walks
// nothing.
#pragma once

#include "model/model_list.h"
#include "model/prm.h"

class ModelIterator {
public:
    ModelIterator(Prm* at, Prm* head) : p(at), front(head) {}
    Prm& operator*() const { return *p; }
    Prm* operator->() const { return p; }
    ModelIterator& operator++() {
        p = p->next == front ? nullptr : p->next; // past the back primitive: the end
        return *this;
    }
    bool operator!=(const ModelIterator& other) const { return p != other.p; }

private:
    Prm* p;     // the primitive in hand; null at the end
    Prm* front; // where the walk began
};

struct ModelPrms {
    Prm* head;
    ModelIterator begin() const { return {head, head}; }
    ModelIterator end() const { return {nullptr, head}; }
};

inline ModelPrms modelPrms() {
    return {modelHead};
}
