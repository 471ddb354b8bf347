// stream_text.h - a stdio stream (a temporary file) holding a piece of text, for feeding readers in tests.
#pragma once

#include <cstdio>
#include <string>

class StreamText {
public:
    explicit StreamText(const std::string& text) : stream_(std::tmpfile()) {
        if (!stream_) return;
        std::fwrite(text.data(), 1, text.size(), stream_);
        std::rewind(stream_);
    }
    ~StreamText() {
        if (stream_) fclose(stream_);
    }
    StreamText(const StreamText&) = delete;
    StreamText& operator=(const StreamText&) = delete;

    FILE* stream() const { return stream_; }
    // What is left to read.
    std::string rest() {
        std::string out;
        for (int c; (c = fgetc(stream_)) != EOF;)
            out += static_cast<char>(c);
        return out;
    }

private:
    FILE* stream_;
};
