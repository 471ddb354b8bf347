// prm_order.h - the model list as an array: the primitive at each place, front to back.
//
// A large model's primitives lie close together in memory (the primitive pool's blocks, prm_pool.h): where
// they all lie within 16 GiB either side of the first one, a place holds its primitive's distance from 16 GiB
// below the first one, in 8-byte steps: 4 bytes instead of a pointer's 8. Once one lies farther (the general
// allocator, as under AddressSanitizer), every place holds the pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Prm;

class PrmOrder {
public:
    // Begins again for count primitives (the storage is given back first); throws std::bad_alloc when there
    // is no memory for them, as push may.
    void begin(std::size_t count);
    void push(Prm* p); // the next place's primitive, at most count of them
    void clear();      // gives the storage back

    std::size_t size() const { return compact_ ? near_.size() : far_.size(); }
    bool compact() const { return compact_; } // 4 bytes a place
    Prm* operator[](std::size_t place) const {
        return compact_ ? reinterpret_cast<Prm*>(base_ + (std::uintptr_t{near_[place]} << kStepBits))
                        : far_[place];
    }

    // Calls f(Prm&) for the places from .. to - 1, in that order; backwards, from to - 1 down to from.
    template <typename F>
    void each(std::size_t from, std::size_t to, F f) const;
    template <typename F>
    void eachBackwards(std::size_t from, std::size_t to, F f) const;

private:
    static constexpr int kStepBits = 3; // primitives are aligned to 8 bytes (alignof(Prm))
    static constexpr std::uintptr_t kHalfReach = std::uintptr_t{1} << (31 + kStepBits); // 16 GiB
    void widen(); // every place's pointer from here on

    std::uintptr_t base_ = 0;         // 16 GiB below the first primitive (or 0)
    std::vector<std::uint32_t> near_; // distances from base_, in steps, while compact_
    std::vector<Prm*> far_;           // once not
    std::size_t count_ = 0;
    bool compact_ = true;
};

template <typename F>
void PrmOrder::each(std::size_t from, std::size_t to, F f) const {
    if (!compact_) {
        for (std::size_t i = from; i < to; ++i)
            f(*far_[i]);
        return;
    }
    const std::uint32_t* steps = near_.data();
    for (std::size_t i = from; i < to; ++i)
        f(*reinterpret_cast<Prm*>(base_ + (std::uintptr_t{steps[i]} << kStepBits)));
}

template <typename F>
void PrmOrder::eachBackwards(std::size_t from, std::size_t to, F f) const {
    if (!compact_) {
        for (std::size_t i = to; i-- > from;)
            f(*far_[i]);
        return;
    }
    const std::uint32_t* steps = near_.data();
    for (std::size_t i = to; i-- > from;)
        f(*reinterpret_cast<Prm*>(base_ + (std::uintptr_t{steps[i]} << kStepBits)));
}
