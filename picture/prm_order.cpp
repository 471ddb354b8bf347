// prm_order.cpp - the model list as an array (see prm_order.h).
#include "picture/prm_order.h"

#include "model/prm.h"

// Stores pointers as 32-bit steps from a base that the first push sets, until one out of reach
// makes widen convert all earlier places.
static_assert(alignof(Prm) >= 8, "a place counts 8-byte steps");

void PrmOrder::clear() {
    near_ = {};
    far_ = {};
    base_ = 0;
    count_ = 0;
    compact_ = true;
}

void PrmOrder::begin(std::size_t count) {
    clear();
    count_ = count;
    near_.reserve(count);
}

void PrmOrder::push(Prm* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    if (compact_ && near_.empty()) base_ = at > kHalfReach ? at - kHalfReach : 0;
    // Tested for below base_ first, since the unsigned difference would wrap.
    if (compact_ && (at < base_ || (at - base_) >> kStepBits > UINT32_MAX)) widen();
    if (compact_)
        near_.push_back(static_cast<std::uint32_t>((at - base_) >> kStepBits));
    else
        far_.push_back(p);
}

void PrmOrder::widen() {
    far_.reserve(count_ > near_.size() ? count_ : near_.size() + 1);
    // operator[] decodes near_ only while compact_ is true, so the flag changes last.
    for (std::size_t i = 0; i < near_.size(); ++i)
        far_.push_back((*this)[i]);
    near_ = {};
    compact_ = false;
}
