// number_text.h - quick exact values of the plain decimal numbers that fill model files, read in one pass
// where they lie in the scanner's buffer.
//
// The quick paths read a number from p and give its value and where it stops, but only for a number that
// surely ends before end, at a character where fscanf's scan would stop too; otherwise they return false and
// decide nothing, and the caller scans the number in full (int_text.h, real_text.h). The character at end
// must be readable and must be no digit, sign, point or letter (the scanner keeps zero bytes there), so the
// loops need no bounds test. They are inline: the scanner calls them for nearly every number of a file.
//
// Clinger's fast path gives the value: a decimal mantissa up to 2^53 and a power of ten up to 10^22 are both
// exact doubles, so their product or quotient is one correctly rounded operation, the same double that
// strtod gives. Up to 19 digits fit the 64-bit mantissa, so a number without exponent never needs more than
// 10^19. The digits are taken one at a time: model numbers are short, and a plain loop beats
// eight-at-a-time tricks on them.
#pragma once

#include <cstdint>

namespace number_text {

inline bool isDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

constexpr double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number whose mantissa (digits, fraction of them after the point) is followed by an exponent letter "e"
// or "E" at p; false for anything Clinger's path cannot do, a dangling letter included.
bool quickExponent(const char* p, const char* end, std::uint64_t mantissa, int fraction, bool negative,
                   double& value, const char*& stop);

} // namespace number_text

// [sign] 1 to 9 digits.
inline bool quickInt(const char* p, const char* end, int& value, const char*& stop) {
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const char* digits = p;
    int magnitude = 0;
    for (; number_text::isDigit(*p); ++p) {
        if (p - digits == 9) return false; // may not fit: the general path saturates as strtol does
        magnitude = magnitude * 10 + (*p - '0');
    }
    if (p == digits || p >= end) return false; // no digit, or the number may go on past end
    value = negative ? -magnitude : magnitude;
    stop = p;
    return true;
}

// [sign] digits [. digits] [e [sign] digits] with at most 19 digits before the exponent.
inline bool quickReal(const char* p, const char* end, double& value, const char*& stop) {
    using namespace number_text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const char* digits = p;
    std::uint64_t mantissa = 0; // wraps for more than 19 digits, which are refused below
    for (; isDigit(*p); ++p)
        mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    const char* point = p;
    if (*p == '.') {
        for (++p; isDigit(*p); ++p)
            mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
    const int fraction = *point == '.' ? static_cast<int>(p - point - 1) : 0;
    const long count = (point - digits) + fraction;
    if (count == 0 || count > 19) return false;
    const char letter = static_cast<char>(*p | 0x20);
    if (letter == 'e') return quickExponent(p, end, mantissa, fraction, negative, value, stop);
    if (letter == 'x' && p == digits + 1 && *digits == '0') return false; // "0x": hexadecimal
    if (p >= end || mantissa > (std::uint64_t{1} << 53)) return false;    // may go on past end; or inexact
    const double whole = static_cast<double>(mantissa); // most model numbers: no division by 1
    const double magnitude = fraction == 0 ? whole : whole / POWERS_OF_TEN[fraction];
    value = negative ? -magnitude : magnitude;
    stop = p;
    return true;
}
