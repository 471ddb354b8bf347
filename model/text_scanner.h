// text_scanner.h - the "%s", "%d" and "%lg" conversions of the model file, read from a stdio stream through a
// buffer the scanner owns.
//
// The scanner reads the stream in blocks with fread and parses them where they lie. A token that runs past
// the end of a block goes on in the next one: the conversions keep what they need of it (int_text.h,
// real_text.h), so a token of any length takes constant memory. Each conversion skips leading white space
// (" \t\n\v\f\r") and then behaves like glibc's fscanf:
//   - a word is every character up to the next white space or the end of the stream;
//   - an integer is an optional sign and decimal digits; its value is the long that strtol gives, cut to int;
//   - a real takes the longest run of characters that could still begin a number (sign, digits, one point,
//     an exponent letter with its sign; "0x" switches to hexadecimal digits and the letter "p"), and its
//     value is what strtod makes of that run: "1e+" reads as 1, "0x" and "." fail. Unlike fscanf, a value
//     that is not finite ("nan", "inf", "1e999") counts as a failed conversion.
// A conversion stops where fscanf would (past the number, before the character that ended it; a failed one
// past what fscanf takes before it gives up). Numbers are always read with the point as decimal separator,
// whatever the locale.
//
// Sharing a stream. The scanner reads ahead of what it has converted, so everything that reads one stream
// must read it through the same scanner: while a scanner lives it is bound to its stream, and boundTo finds
// it (readModel's scanner is the one the primitives' readGeom then uses; see shared_scanner.h). Scanners are
// scoped objects: the last one made is the first one ended. When a scanner ends it gives back what it read
// ahead by seeking the stream back, so a seekable stream (a file) then stands where fscanf would have left it;
// on a stream that cannot seek (a pipe) the characters read ahead are lost.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>

#include "model/number_text.h"
#include "model/word_text.h"

class TextScanner {
public:
    static constexpr size_t DEFAULT_BLOCK = 64 * 1024; // bytes read from the stream at a time

    explicit TextScanner(FILE* stream, size_t blockSize = DEFAULT_BLOCK); // blockSize >= 1
    // A scanner over a source of bytes other than a stream: read(source, buf, size) puts up to size bytes
    // into buf and returns how many (0 at the end), or -1 for a read error. No stream is bound to it.
    using Read = long long (*)(void* source, char* buf, size_t size);
    TextScanner(Read read, void* source, size_t blockSize);
    ~TextScanner(); // unbinds; seeks back over what was read ahead (on a stream that can seek)
    TextScanner(const TextScanner&) = delete;
    TextScanner& operator=(const TextScanner&) = delete;

    // The scanner bound to stream that was made last and still lives, or null.
    static TextScanner* boundTo(FILE* stream);

    // Reads up to and including the next character c; 1, or 0 when the stream ends first.
    int skipPast(int c) {
        const char t = static_cast<char>(c);
        if (end_ - p_ >= 2 && (p_[0] == t || p_[1] == t)) { // most often right here, after a line break
            p_ += p_[0] == t ? 1 : 2;
            return 1;
        }
        return skipPastFar(c);
    }
    // "%s" into buf (size > 0 characters, so at most size - 1 kept and a terminating 0); a longer word is
    // read whole and cut. length gets the whole word's length. 1, or EOF when the stream ends before a word.
    int readWord(char* buf, size_t size, size_t& length);
    // "%s" of a word of fewer than 16 characters that ends inside the buffered block, read where it lies: true,
    // word pointing at it (until the next conversion) and its length. Otherwise false, with only white space
    // taken: readWord then reads the word.
    bool readShortWord(const char*& word, size_t& length) {
        if (peekNonSpace() == EOF) return false;
        const size_t n = word_text::shortWord(p_);
        if (n >= 16) return false;
        word = p_;
        length = n;
        p_ += n;
        return true;
    }
    // "%d": 1 and the value, 0 when no number stands there, EOF when the stream ends first.
    int readInt(int& value) {
        while (p_ < end_ && word_text::isSpaceChar(*p_))
            ++p_;
        const char* stop;
        if (p_ < end_ && quickInt(p_, end_, value, stop)) { // most numbers, here in the block
            p_ = stop;
            return 1;
        }
        return readIntFar(value);
    }
    // "%lg": 1 and the finite value, 0 when no number or no finite number stands there, EOF at the end.
    int readDouble(double& value) {
        while (p_ < end_ && word_text::isSpaceChar(*p_))
            ++p_;
        double number;
        const char* stop;
        if (p_ < end_ && quickReal(p_, end_, number, stop)) { // most numbers, here in the block
            p_ = stop;
            value = number;
            return 1;
        }
        return readDoubleFar(value);
    }
    // count times "%lg" separated by white space, stopping at the first failure: the number of values read,
    // or EOF when the stream ends before the first. Values after a failure are left as they were.
    int readDoubles(double* values, int count) {
        for (int i = 0; i < count; ++i) {
            const int r = readDouble(values[i]);
            if (r == EOF) return i == 0 ? EOF : i;
            if (r == 0) return i;
        }
        return count;
    }

    // Position for messages: mark() notes the next unread character; markedLine() is its line and
    // markedColumn() its column, in bytes (both from 1).
    void mark() { mark_ = p_; }
    long markedLine() const;
    long markedColumn() const;
    // true when reading the stream failed (a read error, not its end); the conversions then saw an end.
    bool readFailed() const { return readFailed_; }
    // The characters taken so far (from the stream's position when the scanner was made).
    long long position() const { return taken_ + (p_ - buf_.get()); }
    // Places the first character of the stream at that line and column (from 1; the default 1, 1), for a
    // scanner that starts in the middle of a file; before anything is read.
    void startPlace(long line, long column) {
        lines_ = line - 1;
        lineStart_ = column - 1;
        markLine_ = line;
        markColumn_ = column;
    }

private:
    static constexpr size_t PAD = 16; // zero bytes after the data: quick paths stop there; a word moves 16

    int skipPastFar(int c);           // skipPast where c is not among the next two characters
    int readIntFar(int& value);       // readInt where the quick path does not decide
    int readDoubleFar(double& value); // readDouble where the quick path does not decide
    bool refill(); // only when every buffered character is taken: reads the next block; false at the end
    size_t readBlock(char* buf); // the next block from the stream or the source; sets readFailed_
    int peekSlow();              // the next character after a refill, or EOF
    int peek() { return p_ < end_ ? static_cast<unsigned char>(*p_) : peekSlow(); }
    // skips white space; the next character (not taken), or EOF
    int peekNonSpace() {
        while (p_ < end_ && word_text::isSpaceChar(*p_))
            ++p_;
        return p_ < end_ ? static_cast<unsigned char>(*p_) : peekNonSpaceFar();
    }
    int peekNonSpaceFar();             // peekNonSpace past the end of the buffered block
    int readLongDouble(double& value); // the general path of readDouble, for any token

    FILE* stream_; // null for a source
    size_t block_;
    std::unique_ptr<char[]> buf_; // block_ + PAD bytes
    const char* p_;               // next character
    const char* end_;             // end of the buffered characters; PAD zero bytes follow
    bool atEnd_ = false;          // the stream has no more characters
    bool readFailed_ = false;
    long lines_ = 0;             // line breaks in the blocks before the buffered one
    const char* mark_ = nullptr; // in the buffered block, or null
    long markLine_ = 1;          // the mark's line once its block is gone
    long markColumn_ = 1;        // the mark's column once its block is gone
    long lineStart_ = 0;         // bytes of the current line in the blocks before the buffered one
    long long taken_ = 0;        // bytes of the blocks before the buffered one
    TextScanner* outer_;         // the scanner made before this one
    Read read_ = nullptr;        // a source's, in place of the stream
    void* source_ = nullptr;
};
