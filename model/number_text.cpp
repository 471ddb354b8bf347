// number_text.cpp - the values of numbers written as text (see number_text.h).
//
// Clinger's fast path: a decimal mantissa below 2^53 and a power of ten up to 10^22 are both exact doubles,
// so their product or quotient is one correctly rounded operation, the same double that strtod gives. The
// quick paths use it and refuse whatever they cannot do exactly; the scanner then reads the number in full.
#include "model/number_text.h"

#include <cstdint>
#include <cstring>

namespace {

bool isDigit(int c) {
    return c >= '0' && c <= '9';
}

const std::uint64_t POWERS_OF_TEN_INT[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

const double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

} // namespace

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
