// text_scanner.cpp - fscanf's conversions for the model file over the scanner's own buffer (see
// text_scanner.h).
//
// The buffer holds one block of the stream, followed by PAD zero bytes. Every conversion first tries a quick
// path on the buffered characters (number_text.h; a quick path may read into the pad, whose zeros end every
// token), which decides only when the token ends at a buffered character, so a token that reaches the end
// of the block, or is of an unusual form, takes the general path. That one walks the token a character at a time with peek, which reads the next block when
// the buffered one is used up, and hands each character to a bounded accumulator (int_text.h, real_text.h):
// nothing of the token is kept in the buffer, so a block boundary can fall anywhere in it.
//
// A real is scanned the way glibc does it: after an optional sign, a leading "0x" or "0X" makes the number
// hexadecimal; digits (hexadecimal ones before the exponent of a hexadecimal number) are always taken; one
// point is taken before the exponent; the exponent letter ("e", or "p" for hexadecimal) is taken once some
// digit has been seen, and a sign right after it. The first character that fits none of these ends the scan
// and is not taken. A scan that took nothing but the sign, or nothing but the "0x" prefix, fails. The value
// is then what strtod reads from the front of the taken text, which may be shorter than the text ("1e" gives
// 1, "0x." gives 0); if strtod reads nothing (".", "-.e") the conversion fails. A letter n or i after the
// sign can only start "nan" or "inf", which never give a finite value, so it fails at once.
//
// Line numbers cost one count of line breaks per block, made when the block is replaced.
#include "model/text_scanner.h"

#include "model/int_text.h"
#include "model/number_text.h"
#include "model/real_text.h"
#include "model/word_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

thread_local TextScanner* innermost = nullptr; // the scanner made last, whose outer_ leads to the others

using word_text::belowBang;
using word_text::isSpaceChar;

// The first white space character in [p, end), or end. Eight characters at a time (belowBang).
const char* findSpace(const char* p, const char* end) {
    while (end - p >= 8) {
        const std::uint64_t below = belowBang(p);
        if (!below) {
            p += 8;
            continue;
        }
        p += __builtin_ctzll(below) / 8;
        if (isSpaceChar(*p)) return p;
        ++p; // a control character that is no white space
    }
    while (p < end && !isSpaceChar(*p))
        ++p;
    return p;
}

// The last line break in [begin, end), or null.
const char* lastLineBreak(const char* begin, const char* end) {
    return static_cast<const char*>(memrchr(begin, '\n', static_cast<size_t>(end - begin)));
}

// The number of line breaks in [p, end). Sixteen byte counters at a time, emptied every 255 rounds before
// they can wrap, so that the compiler turns the inner loop into vector compares.
long countLineBreaks(const char* p, const char* end) {
    constexpr size_t LANES = 16, ROUNDS = 255;
    long total = 0;
    while (end - p >= static_cast<std::ptrdiff_t>(LANES)) {
        const size_t rounds = std::min(static_cast<size_t>(end - p) / LANES, ROUNDS);
        unsigned char lanes[LANES] = {};
        for (size_t r = 0; r < rounds; ++r, p += LANES) {
            for (size_t k = 0; k < LANES; ++k)
                lanes[k] += p[k] == '\n';
        }
        for (unsigned char n : lanes)
            total += n;
    }
    for (; p < end; ++p)
        total += *p == '\n';
    return total;
}
bool isDigit(int c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(int c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isSign(int c) {
    return c == '-' || c == '+';
}
int lower(int c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

} // namespace

TextScanner::TextScanner(FILE* stream, size_t blockSize)
    : stream_(stream), block_(blockSize ? blockSize : 1), buf_(new char[block_ + PAD]), p_(buf_.get()),
      end_(buf_.get()), outer_(innermost) {
    std::memset(buf_.get(), 0, PAD);
    innermost = this;
}

TextScanner::~TextScanner() {
    for (TextScanner** link = &innermost; *link; link = &(*link)->outer_) {
        if (*link == this) {
            *link = outer_;
            break;
        }
    }
    if (stream_ && end_ > p_) std::fseek(stream_, -static_cast<long>(end_ - p_), SEEK_CUR);
}

TextScanner::TextScanner(Read read, void* source, size_t blockSize) : TextScanner(nullptr, blockSize) {
    read_ = read;
    source_ = source;
}

TextScanner* TextScanner::boundTo(FILE* stream) {
    for (TextScanner* s = innermost; s; s = s->outer_) {
        if (s->stream_ && s->stream_ == stream) return s;
    }
    return nullptr;
}

long TextScanner::markedLine() const {
    if (!mark_) return markLine_;
    return lines_ + countLineBreaks(buf_.get(), mark_) + 1;
}

long TextScanner::markedColumn() const {
    if (!mark_) return markColumn_;
    const char* lineBreak = lastLineBreak(buf_.get(), mark_);
    return lineBreak ? mark_ - lineBreak : lineStart_ + (mark_ - buf_.get()) + 1;
}

bool TextScanner::refill() {
    char* const begin = buf_.get();
    if (mark_) {
        markLine_ = markedLine();
        markColumn_ = markedColumn();
        mark_ = nullptr;
    }
    lines_ += countLineBreaks(begin, end_);
    const char* lineBreak = lastLineBreak(begin, end_);
    lineStart_ = lineBreak ? end_ - lineBreak - 1 : lineStart_ + (end_ - begin);
    taken_ += end_ - begin;
    p_ = end_ = begin;
    size_t n = atEnd_ ? 0 : readBlock(begin);
    end_ = begin + n;
    std::memset(begin + n, 0, PAD);
    if (n == 0) {
        atEnd_ = true;
        return false;
    }
    return true;
}

size_t TextScanner::readBlock(char* buf) {
    if (read_) {
        const long long n = read_(source_, buf, block_);
        if (n < 0) readFailed_ = true;
        return n > 0 ? static_cast<size_t>(n) : 0;
    }
    const size_t n = std::fread(buf, 1, block_, stream_);
    if (n == 0 && std::ferror(stream_)) readFailed_ = true;
    return n;
}

int TextScanner::peekSlow() {
    return refill() ? static_cast<unsigned char>(*p_) : EOF;
}

int TextScanner::peekNonSpaceFar() {
    for (;;) {
        while (p_ < end_ && isSpaceChar(*p_))
            ++p_;
        if (p_ < end_) return static_cast<unsigned char>(*p_);
        if (!refill()) return EOF;
    }
}

int TextScanner::skipPastFar(int target) {
    for (;;) {
        const void* found = std::memchr(p_, target, static_cast<size_t>(end_ - p_));
        if (found) {
            p_ = static_cast<const char*>(found) + 1;
            return 1;
        }
        p_ = end_;
        if (!refill()) return 0;
    }
}

int TextScanner::readWord(char* buf, size_t size, size_t& length) {
    if (peekNonSpace() == EOF) return EOF;
    // A short word that ends inside the block (the pad bytes are no white space), in one fixed-size move.
    const char* word;
    if (size > 16 && readShortWord(word, length)) {
        std::memcpy(buf, word, 16);
        buf[length] = '\0';
        return 1;
    }
    size_t n = 0;
    for (;;) {
        const char* start = p_;
        p_ = findSpace(p_, end_);
        const size_t run = static_cast<size_t>(p_ - start);
        if (n < size - 1) {
            std::memcpy(buf + n, start, std::min(run, size - 1 - n));
        }
        n += run;
        if (p_ < end_ || peek() == EOF) break; // ended by white space, or the stream's end
    }
    buf[std::min(n, size - 1)] = '\0';
    length = n;
    return 1;
}

int TextScanner::readIntFar(int& value) {
    int c = peekNonSpace();
    if (c == EOF) return EOF;
    const char* stop;
    if (quickInt(p_, end_, value, stop)) {
        p_ = stop;
        return 1;
    }
    IntText number;
    if (isSign(c)) {
        number.sign(static_cast<char>(c));
        ++p_;
        c = peek();
    }
    for (; isDigit(c); c = peek()) {
        number.digit(static_cast<char>(c));
        ++p_;
    }
    if (!number.any()) return 0;
    value = number.value();
    return 1;
}

int TextScanner::readDoubleFar(double& value) {
    if (peekNonSpace() == EOF) return EOF;
    double number;
    const char* stop;
    if (quickReal(p_, end_, number, stop)) {
        p_ = stop;
        value = number;
        return 1;
    }
    return readLongDouble(value);
}

int TextScanner::readLongDouble(double& value) {
    RealText number;
    bool hex = false, gotDigit = false, gotDot = false, gotExp = false;
    int expChar = 'e', last = 0;
    size_t count = 0, prefix = 0; // the sign and "0x": a scan of no more than these fails
    auto take = [&](int ch) {
        ++p_;
        ++count;
        last = ch;
    };
    int c = peek();
    if (isSign(c)) {
        number.sign(static_cast<char>(c));
        take(c);
        ++prefix;
        c = peek();
        if (c == EOF) return 0;
    }
    if (lower(c) == 'n' || lower(c) == 'i') return 0; // "nan" or "inf" at best: never finite
    if (c == '0') {
        number.digit('0');
        take(c);
        c = peek();
        if (lower(c) == 'x') {
            number.hexPrefix();
            take(c);
            prefix += 2;
            hex = true;
            expChar = 'p';
            c = peek();
        } else {
            gotDigit = true;
        }
    }
    for (; c != EOF; c = peek()) {
        if (isDigit(c) || (!gotExp && hex && isHexDigit(c))) {
            if (gotExp) {
                number.exponentDigit(static_cast<char>(c));
            } else {
                number.digit(static_cast<char>(c));
            }
            gotDigit = true;
        } else if (gotExp && lower(last) == expChar && isSign(c)) {
            number.exponentSign(static_cast<char>(c));
        } else if (gotDigit && !gotExp && lower(c) == expChar) {
            gotExp = gotDot = true;
        } else if (c == '.' && !gotDot) {
            number.point();
            gotDot = true;
        } else {
            break;
        }
        take(c);
    }
    double result;
    if (count <= prefix || !number.value(result) || !std::isfinite(result)) return 0;
    value = result;
    return 1;
}
