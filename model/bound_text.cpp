// bound_text.cpp - the text behind a stream, while bound (see bound_text.h).
#include "model/bound_text.h"

namespace {

thread_local BoundText* innermost = nullptr;

} // namespace

BoundText::BoundText(FILE* stream, const char* text, size_t size)
    : stream_(stream), text_(text), size_(size), outer_(innermost) {
    innermost = this;
}

BoundText::~BoundText() {
    innermost = outer_;
}

const BoundText* BoundText::of(FILE* stream) {
    for (const BoundText* b = innermost; b; b = b->outer_)
        if (b->stream_ == stream) return b;
    return nullptr;
}
