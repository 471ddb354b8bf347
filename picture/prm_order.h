// prm_order.h - the model list as an array: the primitive at each place, front to back.
//
// A large model's primitives lie close together in memory (the primitive pool's blocks, prm_pool.h): where
// they all lie within 32 GiB of the lowest one, a place holds its primitive's distance from that one in
// 8-byte steps, 4 bytes instead of a pointer's 8. Elsewhere (the general allocator, as under
// AddressSanitizer) it holds the pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Prm;

class PrmOrder {
public:
    // The primitives that each(f) gives, calling f(Prm*) for each of them front to back; it is called twice.
    // The storage is given back first. Throws std::bad_alloc when there is no memory for them.
    template <typename Each>
    void assign(Each each);
    void clear(); // gives the storage back

    std::size_t size() const { return size_; }
    bool compact() const { return compact_; } // 4 bytes a place
    Prm* operator[](std::size_t place) const {
        return compact_ ? reinterpret_cast<Prm*>(lowest_ + (std::uintptr_t{near_[place]} << kStepBits))
                        : far_[place];
    }

private:
    static constexpr int kStepBits = 3; // primitives are aligned to 8 bytes (alignof(Prm))
    void begin(std::size_t count, std::uintptr_t lowest, std::uintptr_t highest);
    void push(Prm* p);

    std::uintptr_t lowest_ = 0;
    std::vector<std::uint32_t> near_; // distances from lowest_, in steps
    std::vector<Prm*> far_;           // where near_ is empty
    std::size_t size_ = 0;
    bool compact_ = false;
};

template <typename Each>
void PrmOrder::assign(Each each) {
    clear();
    std::size_t count = 0;
    std::uintptr_t lowest = UINTPTR_MAX, highest = 0;
    each([&](const Prm* p) {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        lowest = at < lowest ? at : lowest;
        highest = at > highest ? at : highest;
        ++count;
    });
    begin(count, lowest, highest);
    each([this](Prm* p) { push(p); });
}
