// parsed_model.h - a model read from a stream into a list of its own, aside from the model list, before it is
// known whether it will be used. A model file is read so while it is checked to be one version of the file
// (model_file_text.h): the reader parses the file itself, with no copy of its text, and a model read from a
// file that changed under it is deleted unseen.
//
// While a parsed model is bound to a stream, readModel on that stream takes it in place of reading: on an
// empty model list it gives what reading the stream would have given, byte for byte, the fault and the
// console message too (which the reading aside held back). On a list that is not empty (new primitives would
// stand around the old ones, front and back) and once the model was taken, readModel reads the stream as
// usual. Bindings are scoped objects of one thread: the last one made is the first one ended.
#pragma once

#include <cstddef>
#include <cstdio>

#include "model/model_fault.h"

class Prm;

class ParsedModel {
public:
    ParsedModel() = default;
    ~ParsedModel(); // deletes what was read and not taken
    ParsedModel(const ParsedModel&) = delete;
    ParsedModel& operator=(const ParsedModel&) = delete;

    // Reads the stream from where it stands with readModel (or in chunks of chunkBytes on up to threads
    // threads, chunked_reader.h), the model list left as it was; what was read before is deleted first.
    void read(FILE* stream);
    void read(FILE* stream, size_t chunkBytes, int threads);
    // Deletes what was read, the model list left as it was.
    void discard();
    const ModelFault& fault() const { return fault_; }

    // Whether take may be called: the model was not taken yet and the model list is empty.
    bool takeable() const;
    // The primitives, into the empty model list, and the reader's fault (its console message printed now).
    ModelFault take();

private:
    template <typename Read>
    void readWith(Read read);

    Prm* head_ = nullptr; // the front of the model read aside
    ModelFault fault_;
    bool taken_ = false;
};

class BoundModel {
public:
    // model, which must outlive the binding, stands for what stream reads.
    BoundModel(FILE* stream, ParsedModel& model);
    ~BoundModel();
    BoundModel(const BoundModel&) = delete;
    BoundModel& operator=(const BoundModel&) = delete;

    // The model of the innermost living binding of stream on this thread, or null.
    static ParsedModel* of(FILE* stream);

private:
    FILE* stream_;
    ParsedModel& model_;
    BoundModel* outer_; // the binding made before this one
};
