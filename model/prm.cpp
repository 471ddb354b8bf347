// prm.cpp - construction and destruction of a primitive: its common fields and its place in the model list.
#include "model/prm.h"

#include "model/model_list.h"
#include "model/prm_pool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PRIZMA_POOL_PRIMITIVES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PRIZMA_POOL_PRIMITIVES 0
#endif
#endif
#ifndef PRIZMA_POOL_PRIMITIVES
#define PRIZMA_POOL_PRIMITIVES 1
#endif

Prm::Prm(int kind, bool atFront)
    : next(nullptr), prev(nullptr), kind(kind), selected(0), color(0), height(0.0) {
    linkPrm(this, atFront);
}

Prm::~Prm() {
    unlinkPrm(this);
}

void* Prm::operator new(std::size_t size) {
    if (PRIZMA_POOL_PRIMITIVES) return PrmPool::allocate(size);
    return ::operator new(size);
}

void Prm::operator delete(void* p, std::size_t size) {
    if (PRIZMA_POOL_PRIMITIVES) {
        PrmPool::release(p, size);
    } else {
        ::operator delete(p);
    }
}
