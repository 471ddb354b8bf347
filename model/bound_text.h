// bound_text.h - the text in memory that a stream reads (a model file read whole, model_file_text.h), made
// known to the reader for as long as the binding lives, so that it can parse the text itself, in chunks on
// several threads (chunked_reader.h), rather than through the stream.
//
// Bindings are scoped objects of one thread, like the scanners' (text_scanner.h): the last one made is the
// first one ended.
#pragma once

#include <cstddef>
#include <cstdio>

class BoundText {
public:
    // stream reads text[0, size) from its start; both must outlive the binding.
    BoundText(FILE* stream, const char* text, size_t size);
    ~BoundText();
    BoundText(const BoundText&) = delete;
    BoundText& operator=(const BoundText&) = delete;

    // The binding of stream made last that still lives on this thread, or null.
    static const BoundText* of(FILE* stream);

    const char* text() const { return text_; }
    size_t size() const { return size_; }

private:
    FILE* stream_;
    const char* text_;
    size_t size_;
    BoundText* outer_; // the binding made before this one
};
