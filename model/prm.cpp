// prm.cpp - construction and destruction of a primitive: its common fields and its place in the model list.
#include "model/prm.h"

#include "model/model_list.h"

Prm::Prm(int kind, bool atFront)
    : next(nullptr), prev(nullptr), kind(kind), selected(0), color(0), height(0.0) {
    linkPrm(this, atFront);
}

Prm::~Prm() {
    unlinkPrm(this);
}
