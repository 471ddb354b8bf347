// prm_order.cpp - the model list as an array (see prm_order.h).
#include "picture/prm_order.h"

#include "model/prm.h"

static_assert(alignof(Prm) >= 8, "a place counts 8-byte steps");

void PrmOrder::clear() {
    near_ = {};
    far_ = {};
    lowest_ = 0;
    size_ = 0;
    compact_ = false;
}

void PrmOrder::begin(std::size_t count, std::uintptr_t lowest, std::uintptr_t highest) {
    lowest_ = lowest;
    compact_ = count > 0 && (highest - lowest) >> kStepBits <= UINT32_MAX;
    if (compact_)
        near_.reserve(count);
    else
        far_.reserve(count);
}

void PrmOrder::push(Prm* p) {
    if (compact_)
        near_.push_back(
            static_cast<std::uint32_t>((reinterpret_cast<std::uintptr_t>(p) - lowest_) >> kStepBits));
    else
        far_.push_back(p);
    ++size_;
}
