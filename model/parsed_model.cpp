// parsed_model.cpp - a model read aside from the model list (see parsed_model.h).
#include "model/parsed_model.h"

#include "model/chunked_reader.h"
#include "model/model_list.h"
#include "model/model_reader.h"

namespace {

thread_local BoundModel* innermost = nullptr;

// Makes the model whose front primitive is head the model list while it lives, and gives the list back.
class ListAside {
public:
    explicit ListAside(Prm*& head) : head_(head), kept_(modelHead) { modelHead = head; }
    ~ListAside() {
        head_ = modelHead;
        modelHead = kept_;
    }
    ListAside(const ListAside&) = delete;
    ListAside& operator=(const ListAside&) = delete;

private:
    Prm*& head_;
    Prm* kept_;
};

} // namespace

ParsedModel::~ParsedModel() {
    discard();
}

template <typename Read>
void ParsedModel::readWith(Read read) {
    discard();
    const bool message = readModelConsoleMessage();
    setReadModelConsoleMessage(false); // printed when the model is taken
    {
        const ListAside aside(head_);
        fault_ = read();
    }
    setReadModelConsoleMessage(message);
}

void ParsedModel::read(FILE* stream) {
    readWith([stream] { return readModelInChunks(stream, CHUNK_BYTES, readerThreads()); }); // as readModel
}

void ParsedModel::read(FILE* stream, size_t chunkBytes, int threads) {
    readWith([=] { return readModelInChunks(stream, chunkBytes, threads); });
}

void ParsedModel::discard() {
    const ListAside aside(head_);
    clearModel();
    fault_ = {};
    taken_ = false;
}

bool ParsedModel::takeable() const {
    return !taken_ && !modelHead;
}

ModelFault ParsedModel::take() {
    modelHead = head_;
    head_ = nullptr;
    taken_ = true;
    if (readModelEndsEarly(fault_)) printReadModelEndMessage();
    return fault_;
}

BoundModel::BoundModel(FILE* stream, ParsedModel& model) : stream_(stream), model_(model), outer_(innermost) {
    innermost = this;
}

BoundModel::~BoundModel() {
    innermost = outer_;
}

ParsedModel* BoundModel::of(FILE* stream) {
    for (BoundModel* b = innermost; b; b = b->outer_)
        if (b->stream_ == stream) return &b->model_;
    return nullptr;
}
