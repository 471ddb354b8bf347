// number_text.cpp - the quick path's exponent (see number_text.h).
#include "model/number_text.h"

namespace number_text {

bool quickExponent(const char* p, const char* end, std::uint64_t mantissa, int fraction, bool negative,
                   double& value, const char*& stop) {
    ++p; // the letter
    const bool negativeExponent = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!isDigit(*p)) return false; // a dangling exponent letter: the scan takes it, the value does not
    int exponent = 0;
    for (; isDigit(*p); ++p) {
        if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
    }
    const int scale = (negativeExponent ? -exponent : exponent) - fraction;
    if (p >= end || mantissa > (std::uint64_t{1} << 53) || scale < -22 || scale > 22) return false;
    const double m = static_cast<double>(mantissa);
    const double magnitude = scale >= 0 ? m * POWERS_OF_TEN[scale] : m / POWERS_OF_TEN[-scale];
    value = negative ? -magnitude : magnitude;
    stop = p;
    return true;
}

} // namespace number_text
