// text_scanner.cpp - fscanf's conversions for the model file (see text_scanner.h).
//
// A real is collected in two steps, the way glibc does it. First the scan: after an optional sign, a leading
// "0x" or "0X" makes the number hexadecimal; digits (hexadecimal ones before the exponent of a hexadecimal
// number) are always taken; one point is taken before the exponent; the exponent letter ("e", or "p" for
// hexadecimal) is taken once some digit has been seen, and a sign right after it. The first character that
// fits none of these ends the scan and is left in the stream. A scan that took nothing but the sign, or
// nothing but the "0x" prefix, fails. Then the conversion: the value is what strtod reads from the front of
// the collected text, which may be shorter than the text ("1e" gives 1, "0x." gives 0); if strtod reads
// nothing (".", "-.e") the conversion fails. A letter n or i after the sign can only start "nan" or "inf",
// which never give a finite value, so it fails at once.
//
// Speed: the scans run over the characters the stream has already buffered, read in place through the same
// two pointers that getc_unlocked uses (glibc's _IO_read_ptr and _IO_read_end), and the stream's read pointer
// is moved past what was taken. When a number runs into the end of the buffered characters, the scan starts
// again from the same place reading with getc, which refills the buffer. Plain decimal numbers are read and
// converted in one pass where they lie (number_text.h).
#include "model/text_scanner.h"

#include "model/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#ifndef __GLIBC__
#error "TextScanner reads the buffer of a glibc stdio stream"
#endif

namespace {

// White space as isspace sees it in the C locale: " \t\n\v\f\r".
struct SpaceTable {
    bool space[256] = {};
    constexpr SpaceTable() {
        for (char c : {' ', '\t', '\n', '\v', '\f', '\r'})
            space[static_cast<unsigned char>(c)] = true;
    }
};
constexpr SpaceTable SPACES;
bool isSpaceChar(char c) {
    return SPACES.space[static_cast<unsigned char>(c)];
}

// The first white space character in [p, end), or end. Eight characters at a time: every white space
// character is at most 0x20, so a word of eight with no byte below 0x21 holds none; the lowest byte that the
// test flags is the first one below 0x21, which the table then decides on.
const char* findSpace(const char* p, const char* end) {
    constexpr std::uint64_t ONES = 0x0101010101010101ull, HIGHS = 0x8080808080808080ull;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t below = (word - ONES * 0x21) & ~word & HIGHS; // bytes below 0x21 (little endian)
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
bool isDigit(int c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(int c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int lower(int c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

// --- The stream's buffered characters ---

const char* bufferedBegin(FILE* f) {
    return f->_IO_read_ptr;
}
const char* bufferedEnd(FILE* f) {
    return f->_IO_read_end;
}
void consumeTo(FILE* f, const char* p) {
    f->_IO_read_ptr = const_cast<char*>(p);
}

// Makes at least one character buffered; false at the end of the stream.
bool fillBuffer(FILE* f) {
    if (f->_IO_read_ptr < f->_IO_read_end) return true;
    int c = getc_unlocked(f);
    if (c == EOF) return false;
    ungetc(c, f); // gives back the character just read from the refilled buffer: a pointer step
    return true;
}

// --- Where a scan reads from ---

// The characters already buffered, read without touching the stream. Reaching their end is not the end of
// the stream: the scan is then abandoned (ranOut) and done again from the stream.
class BufferedSource {
public:
    BufferedSource(const char* begin, const char* end) : start_(begin), p_(begin), end_(end) {}
    int get() {
        if (p_ == end_) {
            ranOut_ = true;
            return EOF;
        }
        return static_cast<unsigned char>(*p_++);
    }
    void unget(int c) {
        if (c != EOF) --p_;
    }
    void add(int) {} // the token is the run of characters from start_ to p_
    bool ranOut() const { return ranOut_; }
    const char* end() const { return p_; }
    const char* tokenText() const { return start_; }
    size_t tokenSize() const { return static_cast<size_t>(p_ - start_); }

private:
    const char* start_;
    const char* p_;
    const char* end_;
    bool ranOut_ = false;
};

// The stream itself, one character at a time, keeping the token's characters.
class StreamSource {
public:
    explicit StreamSource(FILE* f) : f_(f) {}
    int get() { return getc_unlocked(f_); }
    void unget(int c) {
        if (c != EOF) ungetc(c, f_);
    }
    void add(int c) {
        if (size_ < sizeof small_ - 1) {
            small_[size_++] = static_cast<char>(c);
            return;
        }
        if (size_ == sizeof small_ - 1) spill_.assign(small_, size_);
        spill_.push_back(static_cast<char>(c));
        ++size_;
    }
    const char* tokenText() const { return size_ < sizeof small_ - 1 ? small_ : spill_.data(); }
    size_t tokenSize() const { return size_; }

private:
    FILE* f_;
    char small_[64];
    std::string spill_;
    size_t size_ = 0;
};

// --- Scans ---

// Scans an integer whose first character c was already read; false when there are no digits.
template <class Source>
bool scanInt(Source& in, int c) {
    if (c == '-' || c == '+') {
        in.add(c);
        c = in.get();
    }
    int digits = 0;
    for (; isDigit(c); c = in.get(), ++digits)
        in.add(c);
    in.unget(c);
    return digits > 0;
}

enum class RealScan { Decimal, Hexadecimal, Failed };

// Scans a real whose first character c was already read (see the top of the file).
template <class Source>
RealScan scanReal(Source& in, int c) {
    size_t count = 0;
    int last = 0;
    auto take = [&](int ch) {
        in.add(ch);
        ++count;
        last = ch;
    };
    size_t prefix = 0; // the sign and "0x": a scan of no more than these fails
    if (c == '-' || c == '+') {
        take(c);
        ++prefix;
        c = in.get();
        if (c == EOF) return RealScan::Failed;
    }
    if (lower(c) == 'n' || lower(c) == 'i') return RealScan::Failed; // "nan" or "inf" at best: never finite

    bool hex = false, gotDigit = false, gotDot = false, gotExp = false;
    int expChar = 'e';
    if (c == '0') {
        take(c);
        c = in.get();
        if (lower(c) == 'x') {
            take(c);
            prefix += 2;
            hex = true;
            expChar = 'p';
            c = in.get();
        } else {
            gotDigit = true;
        }
    }
    for (; c != EOF; c = in.get()) {
        if (isDigit(c) || (!gotExp && hex && isHexDigit(c))) {
            take(c);
            gotDigit = true;
        } else if (gotExp && lower(last) == expChar && (c == '-' || c == '+')) {
            take(c);
        } else if (gotDigit && !gotExp && lower(c) == expChar) {
            take(c);
            gotExp = gotDot = true;
        } else if (c == '.' && !gotDot) {
            take(c);
            gotDot = true;
        } else {
            break;
        }
    }
    in.unget(c);
    if (count <= prefix) return RealScan::Failed;
    return hex ? RealScan::Hexadecimal : RealScan::Decimal;
}

} // namespace

int TextScanner::peekNonSpace() {
    for (;;) {
        if (!fillBuffer(stream_)) return EOF;
        const char* p = bufferedBegin(stream_);
        const char* end = bufferedEnd(stream_);
        while (p < end && isSpaceChar(*p))
            ++p;
        consumeTo(stream_, p);
        if (p < end) return static_cast<unsigned char>(*p);
    }
}

int TextScanner::skipPast(int target) {
    for (;;) {
        if (!fillBuffer(stream_)) return 0;
        const char* begin = bufferedBegin(stream_);
        const char* end = bufferedEnd(stream_);
        const void* found = std::memchr(begin, target, static_cast<size_t>(end - begin));
        if (found) {
            consumeTo(stream_, static_cast<const char*>(found) + 1);
            return 1;
        }
        consumeTo(stream_, end);
    }
}

int TextScanner::readWord(char* buf, size_t size, size_t& length) {
    if (peekNonSpace() == EOF) return EOF;
    size_t n = 0;
    bool ended = false;
    while (!ended && fillBuffer(stream_)) {
        const char* p = bufferedBegin(stream_);
        const char* end = bufferedEnd(stream_);
        const char* start = p;
        p = findSpace(p, end);
        ended = p < end;
        const size_t run = static_cast<size_t>(p - start);
        if (n == 0 && run < 16 && size > 16 && end - start >= 16) {
            std::memcpy(buf, start, 16); // a short word in one fixed-size move; the 0 below cuts it
        } else if (n < size - 1) {
            std::memcpy(buf + n, start, run < size - 1 - n ? run : size - 1 - n);
        }
        n += run;
        consumeTo(stream_, p);
    }
    buf[n < size - 1 ? n : size - 1] = '\0';
    length = n;
    return 1;
}

int TextScanner::readInt(int& value) {
    if (peekNonSpace() == EOF) return EOF;
    const char* stop;
    if (quickInt(bufferedBegin(stream_), bufferedEnd(stream_), value, stop)) {
        consumeTo(stream_, stop);
        return 1;
    }
    BufferedSource buffered(bufferedBegin(stream_), bufferedEnd(stream_));
    bool ok = scanInt(buffered, buffered.get());
    if (!buffered.ranOut()) {
        consumeTo(stream_, buffered.end());
        if (!ok) return 0;
        value = intFromText(buffered.tokenText(), buffered.tokenSize());
        return 1;
    }
    StreamSource in(stream_); // the number runs on past the buffered characters
    if (!scanInt(in, in.get())) return 0;
    value = intFromText(in.tokenText(), in.tokenSize());
    return 1;
}

int TextScanner::readDouble(double& value) {
    if (peekNonSpace() == EOF) return EOF;
    double number;
    const char* stop;
    const char* begin = bufferedBegin(stream_);
    const char* end = bufferedEnd(stream_);
    if ((end - begin >= 24 && quickShortReal(begin, number, stop)) || quickReal(begin, end, number, stop)) {
        consumeTo(stream_, stop);
        value = number;
        return 1;
    }
    BufferedSource buffered(bufferedBegin(stream_), bufferedEnd(stream_));
    RealScan kind = scanReal(buffered, buffered.get());
    if (!buffered.ranOut()) {
        consumeTo(stream_, buffered.end());
        if (kind == RealScan::Failed) return 0;
        if (!realFromText(buffered.tokenText(), buffered.tokenSize(), kind == RealScan::Hexadecimal, number))
            return 0;
    } else {
        StreamSource in(stream_); // the number runs on past the buffered characters
        kind = scanReal(in, in.get());
        if (kind == RealScan::Failed) return 0;
        if (!realFromText(in.tokenText(), in.tokenSize(), kind == RealScan::Hexadecimal, number)) return 0;
    }
    if (!std::isfinite(number)) return 0;
    value = number;
    return 1;
}

int TextScanner::readDoubles(double* values, int count) {
    for (int i = 0; i < count; ++i) {
        int r = readDouble(values[i]);
        if (r == EOF) return i == 0 ? EOF : i;
        if (r == 0) return i;
    }
    return count;
}
