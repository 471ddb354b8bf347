// cell_places.h - which cell (model_cells.h) each place of the cells' order of the model list is in.
//
// Where the model list holds its primitives cell by cell, a cell's places follow one another in runs, and the
// runs are kept (a few bytes for some primitives each); where runs would be short (fewer than
// kPrimitivesPerRun places on average: a shuffled list), the cell of every place is kept instead. Built place
// by place from the front, in one pass: it starts with runs and turns to cells by place once they are too
// many, so that it never holds both at their full length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CellPlaces {
public:
    // A run of places of one cell: it ends where the next one starts.
    struct Run {
        std::uint32_t start, cell;
    };
    static constexpr std::size_t kPrimitivesPerRun = 8;

    // Begins again for places of that many primitives (the storage is given back).
    void begin(std::size_t places);
    void add(std::uint32_t cell); // the next place's cell
    void end();                   // after the last place (as many as begun)

    std::size_t size() const { return places_; }
    // The runs, with one more at the end (starting at size()); empty when the cells are kept by place.
    const std::vector<Run>& runs() const { return runs_; }
    // Calls f(place, cell) for the places from .. to - 1, in that order; backwards, from to - 1 down.
    template <typename F>
    void each(std::size_t from, std::size_t to, F f) const;
    template <typename F>
    void eachBackwards(std::size_t from, std::size_t to, F f) const;

private:
    std::size_t runAt(std::size_t place) const; // the run holding place

    std::vector<Run> runs_;
    std::vector<std::uint32_t> byPlace_; // when runs_ is empty
    std::size_t places_ = 0, added_ = 0;
};

template <typename F>
void CellPlaces::each(std::size_t from, std::size_t to, F f) const {
    if (from >= to) return;
    if (runs_.empty()) {
        for (std::size_t i = from; i < to; ++i)
            f(i, byPlace_[i]);
        return;
    }
    for (std::size_t j = runAt(from), i = from; i < to; ++j)
        for (; i < runs_[j + 1].start && i < to; ++i)
            f(i, runs_[j].cell);
}

template <typename F>
void CellPlaces::eachBackwards(std::size_t from, std::size_t to, F f) const {
    if (from >= to) return;
    if (runs_.empty()) {
        for (std::size_t i = to; i-- > from;)
            f(i, byPlace_[i]);
        return;
    }
    for (std::size_t j = runAt(to - 1), i = to; i > from; --j)
        for (; i > runs_[j].start && i > from; --i)
            f(i - 1, runs_[j].cell);
}
