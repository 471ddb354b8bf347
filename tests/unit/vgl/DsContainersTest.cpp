// The growable array and the linked lists: growth rule, extension on access, head/tail upkeep.
#include <gtest/gtest.h>

#include <vector>

#include "vgl/DsArray.h"
#include "vgl/DsList.h"
#include "vgl/DsPList.h"

namespace {

// ---- DsArray
// ------------------------------------------------------------------------------------------------

TEST(DsArray, GrowthRuleDoublesFromTwo) {
    struct Case {
        const char* name;
        float growth;
        int request;
        int capacity;
    };
    // Capacity starts at 0, goes to 2 and is then multiplied by the growth, dropping fractions: 3
    // times 1.5 gives 4, not 4.5. A growth of 1 or less can't enlarge anything that way, so room
    // is added one element at a time.
    const Case cases[] = {
        {"one element", 2.0f, 1, 2},
        {"five elements: 2, 4, 8", 2.0f, 5, 8},
        {"exactly 8", 2.0f, 8, 8},
        {"nine", 2.0f, 9, 16},
        {"growth 1.5: 2, 3, 4, 6", 1.5f, 5, 6},
        {"growth 1: one at a time", 1.0f, 5, 5},
        {"growth below 1", 0.5f, 4, 4},
        {"nothing asked", 2.0f, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case needs a new array, since capacity left by an earlier one would hide the growth
        // steps.
        DsArray<int> a;
        a.SetGrowth(c.growth);
        a.EnsureSize(c.request);
        EXPECT_EQ(a.Capacity(), c.capacity) << c.name;
        // EnsureSize sets the size as well as the room: a request for 5 gives 5 elements in a
        // capacity of 8.
        EXPECT_EQ(a.Size(), c.request) << c.name;
    }
}

TEST(DsArray, EnsureSizeNeverShrinks) {
    DsArray<double> a;
    a.EnsureSize(5);
    a.EnsureSize(3);
    EXPECT_EQ(a.Capacity(), 8);
    EXPECT_EQ(a.Size(), 5);
}

TEST(DsArray, AccessPastTheEndExtendsAndKeepsContents) {
    DsArray<int> a;
    a.Append(41);
    EXPECT_EQ(a.Size(), 1);
    // Writing index 3 of a one-element array makes it four long, so elements 1 and 2 come into
    // being unwritten.
    a[3] = 7;
    EXPECT_EQ(a.Size(), 4);
    EXPECT_EQ(a[0], 41);
    EXPECT_EQ(a[3], 7);
    EXPECT_EQ(a[1], 0); // added elements are zero bytes until written
    // The size is 4 here, so starting at 4 keeps each appended value equal to its index. A hundred
    // elements take the capacity by doubling to 128.
    for (int i = 4; i < 100; ++i)
        a.Append(i);
    EXPECT_EQ(a[0], 41); // survives the reallocations
    EXPECT_EQ(a[99], 99);
    EXPECT_EQ(a.Capacity(), 128);
}

TEST(DsArray, NegativeIndexMeansTheFirstElement) {
    DsArray<int> a;
    // The index is raised to 0 before the array is extended, so even an empty array gains just one
    // element.
    a[-5] = 3;
    EXPECT_EQ(a.Size(), 1);
    EXPECT_EQ(a[0], 3);
}

TEST(DsArray, TruncateDropsTheEndButKeepsTheRoom) {
    DsArray<int> a;
    for (int i = 0; i < 5; ++i)
        a.Append(i);
    a.Truncate(2);
    EXPECT_EQ(a.Size(), 2);
    // Five appends grew the room by 2, 4, 8, and truncating gives none of it back.
    EXPECT_EQ(a.Capacity(), 8);
    EXPECT_EQ(a.Last(), 1);
    a.Truncate(10); // never extends
    EXPECT_EQ(a.Size(), 2);
}

// ---- DsList
// -------------------------------------------------------------------------------------------------

std::vector<int> contents(const DsList<int>& list) {
    // Walks the links themselves, so a broken chain shows up even when Count and Tail look right.
    std::vector<int> out;
    for (auto* node = list.Head(); node; node = node->next)
        out.push_back(node->element);
    return out;
}

TEST(DsList, InsertAtCountsFromOne) {
    struct Case {
        const char* name;
        int position;
        std::vector<int> expected;
        int tail;
    };
    // The position is the number of nodes that stay in front of the new one. An insertion behind
    // the last node must also move the tail, hence the tail column.
    const Case cases[] = {
        {"head", 0, {9, 1, 2, 3}, 3},
        {"after the first", 1, {1, 9, 2, 3}, 3},
        {"after the last", 3, {1, 2, 3, 9}, 9},
        {"past the end appends", 10, {1, 2, 3, 9}, 9},
        {"negative means the head", -2, {9, 1, 2, 3}, 3},
    };
    for (const Case& c : cases) {
        DsList<int> list;
        for (int v : {1, 2, 3})
            list.Append(v);
        list.InsertAt(c.position, 9);
        EXPECT_EQ(contents(list), c.expected) << c.name;
        EXPECT_EQ(list.Tail()->element, c.tail) << c.name;
        EXPECT_EQ(list.Count(), 4) << c.name;
    }
}

TEST(DsList, InsertIntoAnEmptyListSetsTheTail) {
    DsList<int> list;
    list.InsertAt(0, 5);
    ASSERT_NE(list.Tail(), nullptr);
    EXPECT_EQ(list.Tail()->element, 5);
    // Append links behind the tail, so a tail left unset by InsertAt would lose this element or
    // crash.
    list.Append(6);
    EXPECT_EQ(contents(list), (std::vector<int>{5, 6}));
}

TEST(DsList, RemoveUnlinksTheFirstMatchAndMovesTheTail) {
    DsList<int> list;
    for (int v : {1, 2, 1, 3})
        list.Append(v);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(contents(list), (std::vector<int>{2, 1, 3}));
    // 3 is the last node, so the tail must step back to the remaining 1.
    EXPECT_TRUE(list.Remove(3));
    EXPECT_EQ(list.Tail()->element, 1);
    EXPECT_FALSE(list.Remove(42));
    EXPECT_EQ(list.Count(), 2);
    list.Append(4); // the tail moved back correctly
    EXPECT_EQ(contents(list), (std::vector<int>{2, 1, 4}));
}

TEST(DsList, RemovingTheOnlyNodeEmptiesTheList) {
    DsList<int> list;
    list.Append(1);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Tail(), nullptr);
    EXPECT_EQ(list.Count(), 0);
}

// Nodes go through the virtual NewNode / FreeNode, including on Clear and destruction.
class CountingList : public DsList<int> {
public:
    explicit CountingList(int* liveNodes) : live(liveNodes) {}
    // Clear has to be called here: once the base destructor runs, virtual calls no longer reach
    // this class, and nodes freed there would not be counted.
    ~CountingList() override { Clear(); }
    Node* NewNode(const int& element) override {
        ++*live;
        return DsList<int>::NewNode(element);
    }
    void FreeNode(Node* node) override {
        --*live;
        DsList<int>::FreeNode(node);
    }

private:
    // Belongs to the test and must outlive the list, so that the count can be read after
    // destruction.
    int* live;
};

TEST(DsList, EveryNodeIsFreedThroughFreeNode) {
    int live = 0;
    {
        CountingList list(&live);
        for (int v = 0; v < 5; ++v)
            list.Append(v);
        EXPECT_EQ(live, 5);
        list.Remove(2);
        EXPECT_EQ(live, 4);
        list.Clear();
        EXPECT_EQ(live, 0);
        // Leaves two nodes, one by each way of inserting, for the destructor to free at the end of
        // the scope.
        list.Append(1);
        list.InsertAt(0, 2);
    }
    EXPECT_EQ(live, 0);
}

TEST(DsList, RemoveWhereAndMoveAllTo) {
    DsList<int> a, b;
    for (int v : {1, 2, 3, 4, 5, 6})
        a.Append(v);
    // Returns how many were removed. 6 was the last node, so the tail must move back to 5, and to
    // 3 after the next call.
    EXPECT_EQ(a.RemoveWhere([](int v) { return v % 2 == 0; }), 3);
    EXPECT_EQ(contents(a), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(a.Tail()->element, 5);
    EXPECT_EQ(a.RemoveWhere([](int v) { return v == 5; }), 1);
    EXPECT_EQ(a.Tail()->element, 3);
    b.Append(9);
    // The nodes go behind what b already holds, and a must be left as a proper empty list with
    // both ends null.
    a.MoveAllTo(b);
    EXPECT_EQ(contents(b), (std::vector<int>{9, 1, 3}));
    EXPECT_EQ(b.Tail()->element, 3);
    EXPECT_EQ(b.Count(), 3);
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Head(), nullptr);
    EXPECT_EQ(a.Tail(), nullptr);
}

TEST(DsPList, HoldsPointersWithoutOwningThem) {
    int x = 1, y = 2;
    DsPList<int> list;
    list.Append(&x);
    list.Append(&y);
    EXPECT_TRUE(list.Contains(&y));
    int taken = 0;
    int* head = nullptr;
    // TakeHead unlinks the first pointer, passes it out through its argument and returns false
    // once the list is empty, which ends the loop.
    while (list.TakeHead(head))
        taken += *head;
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(x, 1); // untouched
}

} // namespace
