// shared_scanner.h - the scanner a primitive's readGeom reads its stream with.
//
// readGeom(FILE*) is called in the middle of a model file, while readModel's scanner, which has read ahead,
// is bound to the stream: the geometry must be read through that scanner, from where it stands. Called on
// its own (no scanner bound to the stream), readGeom gets a scanner of its own for the call, which gives back
// what it read ahead when the call ends (text_scanner.h).
#pragma once

#include "model/text_scanner.h"

#include <cstdio>
#include <optional>

class SharedScanner {
public:
    explicit SharedScanner(FILE* stream) : scanner_(TextScanner::boundTo(stream)) {
        if (!scanner_) scanner_ = &own_.emplace(stream, OWN_BLOCK);
    }
    TextScanner* operator->() const { return scanner_; }

private:
    static constexpr size_t OWN_BLOCK = 256; // a primitive's geometry is a few numbers

    std::optional<TextScanner> own_;
    TextScanner* scanner_;
};
