// The model list as an array: every place gives back its primitive, in 4 bytes where the primitives lie
// within 32 GiB of the lowest one and in a pointer's 8 beyond. The addresses are made up: they are compared,
// never followed.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "picture/prm_order.h"

namespace {

Prm* at(std::uintptr_t address) {
    return reinterpret_cast<Prm*>(address);
}

constexpr std::uintptr_t kLow = 0x7f0000000000;                          // somewhere a heap could be
constexpr std::uintptr_t kFarthestNear = std::uintptr_t{UINT32_MAX} * 8; // 8-byte steps in 4 bytes

struct Case {
    const char* name;
    std::vector<Prm*> prims; // front to back
    bool compact;
};

TEST(PrmOrder, EveryPlaceGivesBackItsPrimitive) {
    const Case cases[] = {
        {"no primitive", {}, false},
        {"one", {at(kLow)}, true},
        {"close together, out of address order",
         {at(kLow + 64), at(kLow), at(kLow + 8), at(kLow + 4096), at(kLow + 72)},
         true},
        {"the farthest that 4 bytes reach", {at(kLow + kFarthestNear), at(kLow), at(kLow + 800)}, true},
        {"one step beyond", {at(kLow), at(kLow + kFarthestNear + 8), at(kLow + 16)}, false},
        {"far apart", {at(0x1000), at(kLow), at(0x2000)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrmOrder order;
        order.assign([&c](auto take) {
            for (Prm* p : c.prims)
                take(p);
        });
        ASSERT_EQ(order.size(), c.prims.size());
        EXPECT_EQ(order.compact(), c.compact);
        for (std::size_t i = 0; i < c.prims.size(); ++i)
            EXPECT_EQ(order[i], c.prims[i]) << "place " << i;
    }
}

TEST(PrmOrder, AssignedAgainHoldsOnlyTheNewPrimitives) {
    PrmOrder order;
    const std::vector<Prm*> far = {at(0x1000), at(kLow)}, near = {at(kLow + 24), at(kLow + 8)};
    for (const std::vector<Prm*>* prims : {&far, &near, &far}) {
        order.assign([prims](auto take) {
            for (Prm* p : *prims)
                take(p);
        });
        ASSERT_EQ(order.size(), prims->size());
        EXPECT_EQ(order.compact(), prims == &near);
        for (std::size_t i = 0; i < prims->size(); ++i)
            EXPECT_EQ(order[i], (*prims)[i]);
    }
}

} // namespace
