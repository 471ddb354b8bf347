// text_scanner.cpp - fscanf's conversions for the model file (see text_scanner.h).
//
// A real is collected in two steps, the way glibc does it. First the scan: after an optional sign, a leading
// "0x" or "0X" makes the number hexadecimal; digits (hexadecimal ones before the exponent of a hexadecimal
// number) are always taken; one point is taken before the exponent; the exponent letter ("e", or "p" for
// hexadecimal) is taken once some digit has been seen, and a sign right after it. The first character that
// fits none of these ends the scan and is left in the stream. A scan that took nothing but the sign, or
// nothing but the "0x" prefix, fails. Then the conversion: the value is what strtod reads from the front of
// the collected text, which may be shorter than the text ("1e" gives 1, "0x." gives 0); if strtod reads
// nothing
// (".", "-.e") the conversion fails. A letter n or i after the sign can only start "nan" or "inf", which
// never give a finite value, so it fails at once.
//
// Speed: the scans run over the characters the stream has already buffered, read in place through the same
// two pointers that getc_unlocked uses (glibc's _IO_read_ptr and _IO_read_end), and the stream's read pointer
// is moved past what was taken. When a number runs into the end of the buffered characters, the scan starts
// again from the same place reading with getc, which refills the buffer. Short decimal numbers are converted
// exactly without strtod: a mantissa below 2^53 times or divided by an exact power of ten up to 10^22 is one
// correctly rounded operation (Clinger's fast path); everything else goes to from_chars or strtod.
#include "model/text_scanner.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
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

// --- Conversions ---

// strtol's value of sign and digits, saturated at the limits of long, then cut to int as glibc's "%d" does.
int intFromText(const char* s, size_t n) {
    size_t i = 0;
    bool negative = false;
    if (s[0] == '-' || s[0] == '+') {
        negative = s[0] == '-';
        ++i;
    }
    const unsigned long limit = negative ? 0UL - static_cast<unsigned long>(LONG_MIN) : LONG_MAX;
    unsigned long magnitude = 0;
    bool overflow = false;
    for (; i < n; ++i) {
        unsigned long d = static_cast<unsigned long>(s[i] - '0');
        if (magnitude > (limit - d) / 10) overflow = true;
        if (!overflow) magnitude = magnitude * 10 + d;
    }
    long number;
    if (overflow) {
        number = negative ? LONG_MIN : LONG_MAX;
    } else {
        number = negative ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
    }
    return static_cast<int>(number); // keeps the low 32 bits
}

const std::uint64_t POWERS_OF_TEN_INT[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

const double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common case of an integer: [sign] up to 9 digits followed by a buffered character that is no digit.
// stop is where it ends; false for anything else.
bool quickInt(const char* p, const char* end, int& value, const char*& stop) {
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* digits = p;
    int magnitude = 0;
    for (; p < end && isDigit(*p); ++p) {
        if (p - digits == 9) return false;
        magnitude = magnitude * 10 + (*p - '0');
    }
    if (p == digits || p == end) return false;
    value = negative ? -magnitude : magnitude;
    stop = p;
    return true;
}

// Clinger's fast path for an unsigned decimal text; false when the number needs the general conversion.
bool quickDecimal(const char* s, const char* end, double& value) {
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = 0;
    bool seenPoint = false, any = false;
    for (; s < end; ++s) {
        if (isDigit(*s)) {
            any = true;
            if (mantissa == 0 && *s == '0') {
                if (seenPoint) ++fraction; // a leading zero after the point only shifts the scale
                continue;
            }
            if (++digits > 19) return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*s - '0');
            if (seenPoint) ++fraction;
        } else if (*s == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!any) return false;
    int exponent = 0;
    if (s < end && (*s == 'e' || *s == 'E')) {
        const char* e = s + 1;
        bool negative = false;
        if (e < end && (*e == '-' || *e == '+')) negative = *e++ == '-';
        if (e < end && isDigit(*e)) { // otherwise the letter is not part of the number
            for (; e < end && isDigit(*e); ++e) {
                if (exponent > 100000) return false;
                exponent = exponent * 10 + (*e - '0');
            }
            if (negative) exponent = -exponent;
        }
    }
    if (mantissa == 0) {
        value = 0.0;
        return true;
    }
    const int scale = exponent - fraction;
    if (mantissa > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
    const double m = static_cast<double>(mantissa);
    value = scale >= 0 ? m * POWERS_OF_TEN[scale] : m / POWERS_OF_TEN[-scale];
    return true;
}

// --- Eight digits at a time ---

// The number of decimal digits at the start of the eight characters in word (little endian: the first
// character in the lowest byte), 0 to 8. A digit byte has high nibble 3, and so has the byte plus 6. Adding 6
// may carry out of a byte of 0xFA or more, but such a byte is no digit, so only bytes after the first
// non-digit are disturbed.
int leadingDigits(std::uint64_t word) {
    constexpr std::uint64_t HIGH_NIBBLES = 0xF0F0F0F0F0F0F0F0ull, THREES = 0x3030303030303030ull;
    const std::uint64_t notDigit =
        ((word & HIGH_NIBBLES) ^ THREES) | (((word + 0x0606060606060606ull) & HIGH_NIBBLES) ^ THREES);
    return notDigit ? __builtin_ctzll(notDigit) / 8 : 8;
}

// The value of the first count (1 to 8) digits of word, the first one the most significant.
std::uint64_t digitsValue(std::uint64_t word, int count) {
    std::uint64_t v = (word - 0x3030303030303030ull) << (8 * (8 - count)); // leading zeros fill the low bytes
    v = (v * 10) + (v >> 8);                                               // pairs
    v = (((v & 0x000000FF000000FFull) * 0x000F424000000064ull) +           // 100 and 1000000
         (((v >> 16) & 0x000000FF000000FFull) * 0x0000271000000001ull)) >> // 1 and 10000
        32;
    return v;
}

std::uint64_t load8(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    return word;
}

// The most common number of a model file, without a branch per digit: [sign] up to 7 digits [. up to 7
// digits], no exponent, followed by a character that ends the scan. Needs 24 buffered characters from p.
// false when the number is of another form, and then nothing is decided.
bool quickShortReal(const char* p, double& value, const char*& stop) {
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const int whole = leadingDigits(load8(p));
    if (whole == 8) return false;
    std::uint64_t mantissa = whole ? digitsValue(load8(p), whole) : 0;
    const char* q = p + whole;
    int fraction = 0;
    if (*q == '.') {
        fraction = leadingDigits(load8(q + 1));
        if (fraction == 8) return false;
        if (fraction) mantissa = mantissa * POWERS_OF_TEN_INT[fraction] + digitsValue(load8(q + 1), fraction);
        q += 1 + fraction;
    }
    if (whole + fraction == 0) return false;  // no digit: a letter, a lone point...
    if (*q == 'e' || *q == 'E') return false; // an exponent: the general path
    if ((*q == 'x' || *q == 'X') && whole == 1 && *p == '0' && q == p + 1) return false; // "0x"
    const double m = static_cast<double>(mantissa);                                      // below 10^14: exact
    const double magnitude = m / POWERS_OF_TEN[fraction];
    value = negative ? -magnitude : magnitude;
    stop = q;
    return true;
}

// The common case read in one pass straight from the buffered characters: a plain decimal number
// [sign] digits [. digits] [e [sign] digits] with at most 19 significant digits that Clinger's fast path
// converts, followed by a character (still buffered) at which the scan would stop too. false for anything
// else (hexadecimal, a dangling exponent letter, no digits, the buffer's end reached...), which the general
// scan then handles; stop is where the number ends.
bool quickReal(const char* p, const char* end, double& value, const char*& stop) {
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    const char* digitsStart = p;
    std::uint64_t mantissa = 0;
    int significant = 0, scale = 0;
    bool any = false;
    for (; p < end && isDigit(*p); ++p) {
        any = true;
        if (mantissa == 0 && *p == '0') continue;
        if (++significant > 19) return false;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    if (p < end && (*p == 'x' || *p == 'X') && p - digitsStart == 1 && *digitsStart == '0') return false;
    if (p < end && *p == '.') {
        for (++p; p < end && isDigit(*p); ++p) {
            any = true;
            if (mantissa == 0 && *p == '0') {
                --scale;
                continue;
            }
            if (++significant > 19) return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
            --scale;
        }
    }
    if (!any) return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == '-' || *p == '+')) negativeExponent = *p++ == '-';
        if (p == end || !isDigit(*p)) return false; // a dangling exponent letter
        int exponent = 0;
        for (; p < end && isDigit(*p); ++p) {
            if (exponent > 1000) return false;
            exponent = exponent * 10 + (*p - '0');
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    if (p == end) return false; // the number may go on past the buffered characters
    if (mantissa > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
    const double m = static_cast<double>(mantissa);
    const double magnitude = scale >= 0 ? m * POWERS_OF_TEN[scale] : m / POWERS_OF_TEN[-scale];
    value = negative ? -magnitude : magnitude;
    stop = p;
    return true;
}

// The value of a scanned real: what strtod reads from the front of its text. false when it reads nothing.
bool convertReal(const char* text, size_t size, RealScan kind, double& value) {
    const bool negative = text[0] == '-';
    const char* digits = text + ((text[0] == '-' || text[0] == '+') ? 1 : 0);
    const char* end = text + size;
    double magnitude;
    if (kind == RealScan::Decimal) {
        if (quickDecimal(digits, end, magnitude)) {
            value = negative ? -magnitude : magnitude;
            return true;
        }
        auto [stop, error] = std::from_chars(digits, end, magnitude);
        if (error == std::errc()) {
            value = negative ? -magnitude : magnitude;
            return true;
        }
        if (error == std::errc::invalid_argument) return false;
        // out of range: strtod gives the rounded infinity or the underflowed value
    }
    const std::string copy(text, size);
    char* stop;
    value = std::strtod(copy.c_str(), &stop);
    return stop != copy.c_str();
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
        if (n < size - 1) std::memcpy(buf + n, start, run < size - 1 - n ? run : size - 1 - n);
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
        if (!convertReal(buffered.tokenText(), buffered.tokenSize(), kind, number)) return 0;
    } else {
        StreamSource in(stream_); // the number runs on past the buffered characters
        kind = scanReal(in, in.get());
        if (kind == RealScan::Failed) return 0;
        if (!convertReal(in.tokenText(), in.tokenSize(), kind, number)) return 0;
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
