// The model list as an array: every place gives back its primitive, in 4 bytes where the primitives lie
// within 16 GiB either side of the first one and in a pointer's 8 once one lies beyond. The addresses are
// made up: they are compared, never followed.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "picture/prm_order.h"

namespace {

Prm* at(std::uintptr_t address) {
    return reinterpret_cast<Prm*>(address);
}

constexpr std::uintptr_t kLow = 0x7f0000000000;           // somewhere a heap could be
constexpr std::uintptr_t kHalf = std::uintptr_t{1} << 34; // 16 GiB: 2^32 steps of 8 bytes across both sides

struct Case {
    const char* name;
    std::vector<Prm*> prims; // front to back
    bool compact;
};

PrmOrder ordered(const std::vector<Prm*>& prims) {
    PrmOrder order;
    order.begin(prims.size());
    for (Prm* p : prims)
        order.push(p);
    return order;
}

TEST(PrmOrder, EveryPlaceGivesBackItsPrimitive) {
    const Case cases[] = {
        {"no primitive", {}, true},
        {"one", {at(kLow)}, true},
        {"close together, out of address order",
         {at(kLow + 64), at(kLow), at(kLow + 8), at(kLow + 4096), at(kLow + 72)},
         true},
        {"the lowest that 4 bytes reach", {at(kLow), at(kLow - kHalf), at(kLow + 8)}, true},
        {"one step below", {at(kLow), at(kLow + 8), at(kLow - kHalf - 8), at(kLow + 16)}, false},
        {"the highest that 4 bytes reach", {at(kLow), at(kLow + kHalf - 8), at(kLow - 800)}, true},
        {"one step above", {at(kLow), at(kLow + 24), at(kLow + kHalf), at(kLow + 16)}, false},
        {"far apart from the first on", {at(0x1000), at(kLow), at(0x2000)}, false},
        {"near the bottom of the addresses", {at(0x1000), at(0x2000), at(0x8)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PrmOrder order = ordered(c.prims);
        ASSERT_EQ(order.size(), c.prims.size());
        EXPECT_EQ(order.compact(), c.compact);
        for (std::size_t i = 0; i < c.prims.size(); ++i)
            EXPECT_EQ(order[i], c.prims[i]) << "place " << i;
        // stretches of places, either way round (the references are taken, never read)
        const std::size_t from = c.prims.size() / 2, to = c.prims.size();
        std::vector<Prm*> forward, backward;
        order.each(from, to, [&forward](Prm& p) { forward.push_back(&p); });
        order.eachBackwards(0, to, [&backward](Prm& p) { backward.push_back(&p); });
        EXPECT_EQ(forward, std::vector<Prm*>(c.prims.begin() + from, c.prims.end()));
        EXPECT_EQ(backward, std::vector<Prm*>(c.prims.rbegin(), c.prims.rend()));
    }
}

TEST(PrmOrder, BegunAgainHoldsOnlyTheNewPrimitives) {
    PrmOrder order;
    const std::vector<Prm*> far = {at(kLow), at(0x1000)}, near = {at(kLow + 24), at(kLow + 8)};
    for (const std::vector<Prm*>* prims : {&far, &near, &far}) {
        order.begin(prims->size());
        for (Prm* p : *prims)
            order.push(p);
        ASSERT_EQ(order.size(), prims->size());
        EXPECT_EQ(order.compact(), prims == &near);
        for (std::size_t i = 0; i < prims->size(); ++i)
            EXPECT_EQ(order[i], (*prims)[i]);
    }
}

} // namespace
