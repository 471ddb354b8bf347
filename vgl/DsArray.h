// DsArray.h - a growable array of plain elements (no constructors or destructors are run for them).
//
// Growth rule: when more room is needed the capacity goes 0 -> 2, then is multiplied by `growth` (2 unless
// set otherwise) and truncated to an integer, until it holds the requested size; the block is reallocated
// keeping its contents. Capacity never shrinks. Indexing extends the array: touching element i makes the size
// at least i + 1, so reading or writing past the end never leaves the block. Elements that an extension adds
// hold zero bytes until they are written.
#pragma once

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

template <class T>
class DsArray {
    static_assert(std::is_trivially_copyable<T>::value, "DsArray holds plain elements only");

public:
    DsArray() = default;
    virtual ~DsArray() { std::free(items); }
    DsArray(const DsArray&) = delete;
    DsArray& operator=(const DsArray&) = delete;

    int Size() const { return size; }
    int Capacity() const { return capacity; }
    float Growth() const { return growth; }
    void SetGrowth(float factor) { growth = factor; }

    void EnsureSize(int n);                        // room for n elements; size becomes at least n
    T& operator[](int index) { return At(index); } // EnsureSize(index + 1) first; a negative index means 0
    T& At(int index);
    void Append(const T& element) { At(size) = element; }
    void Truncate(int n) { size = n < 0 ? 0 : (n < size ? n : size); } // drops the elements from n on
    T& Last() { return At(size > 0 ? size - 1 : 0); }

private:
    int NextCapacity(int current) const;

    int capacity = 0;
    int size = 0;
    float growth = 2.0f;
    T* items = nullptr;
};

template <class T>
int DsArray<T>::NextCapacity(int current) const {
    if (current == 0) return 2;
    const double next = static_cast<double>(current) * growth;
    if (next >= static_cast<double>(INT_MAX)) return INT_MAX;
    const int grown = static_cast<int>(next);
    return grown > current ? grown : current + 1; // a factor of 1 or less still makes progress
}

template <class T>
void DsArray<T>::EnsureSize(int n) {
    if (capacity < n) {
        int wanted = capacity;
        while (wanted < n)
            wanted = NextCapacity(wanted);
        void* block = std::realloc(items, static_cast<size_t>(wanted) * sizeof(T));
        if (!block) { // out of memory: stop here rather than write past the old block
            std::fputs("VGL: Out of memory.\n", stdout);
            std::abort();
        }
        items = static_cast<T*>(block);
        capacity = wanted;
    }
    if (size < n) {
        std::memset(static_cast<void*>(items + size), 0, static_cast<size_t>(n - size) * sizeof(T));
        size = n;
    }
}

template <class T>
T& DsArray<T>::At(int index) {
    if (index < 0) index = 0;
    EnsureSize(index + 1);
    return items[index];
}
