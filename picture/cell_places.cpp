// cell_places.cpp - the cells of the places of the cells' order (see cell_places.h).
#include "picture/cell_places.h"

#include <algorithm>

void CellPlaces::begin(std::size_t places) {
    runs_ = {};
    byPlace_ = {};
    places_ = places;
    added_ = 0;
}

void CellPlaces::add(std::uint32_t cell) {
    const std::size_t place = added_++;
    if (!byPlace_.empty()) {
        byPlace_[place] = cell;
        return;
    }
    if (!runs_.empty() && runs_.back().cell == cell) return;
    if (runs_.size() < places_ / kPrimitivesPerRun) {
        runs_.push_back({static_cast<std::uint32_t>(place), cell});
        return;
    }
    byPlace_.resize(places_); // too many runs: each place's cell from here on
    for (std::size_t j = 0; j < runs_.size(); ++j) {
        const std::size_t stop = j + 1 < runs_.size() ? runs_[j + 1].start : place;
        std::fill(byPlace_.begin() + runs_[j].start, byPlace_.begin() + stop, runs_[j].cell);
    }
    runs_ = {};
    byPlace_[place] = cell;
}

void CellPlaces::end() {
    if (runs_.empty()) return;
    runs_.push_back({static_cast<std::uint32_t>(places_), 0});
    runs_.shrink_to_fit(); // grown by pushing, it may hold up to twice as many
}

std::size_t CellPlaces::runAt(std::size_t place) const {
    const auto after = std::upper_bound(runs_.begin(), runs_.end() - 1, place,
                                        [](std::size_t p, const Run& r) { return p < r.start; });
    return static_cast<std::size_t>(after - runs_.begin()) - 1;
}
