// real_text.cpp - a real number's value from its characters, in constant memory (see real_text.h).
//
// Why the kept digits suffice. A double is the correctly rounded value of the text: which of two neighbouring
// doubles it is depends only on which side of the halfway point between them the exact value lies. Every such
// halfway point (and every boundary towards zero or infinity) is a number with at most 767 significant decimal
// digits. If the text's value has more digits than MAX_DIGITS (800), cutting it after them and putting one
// digit 1 after the cut when anything non-zero was cut off gives a number that lies strictly between the same
// two 800-digit neighbours as the original: it is on the same side of every halfway point, and rounds the
// same. Hexadecimal works alike in binary: 32 hexadecimal digits hold at least 125 significant bits, far more
// than a double's 53 plus a rounding bit.
//
// The shortened number is written out as plain text, the digits as a whole number followed by the exponent
// ("1234e-3", "0x1fp-4"), which has no decimal point and therefore reads the same in every locale, and handed
// to strtod, which rounds correctly and gives infinity for overflow and the underflowed value (0 or a
// subnormal) for underflow, as "%lg" does. The power is bounded first: with at most 801 digits, a power of ten
// beyond 10^6 in either direction overflows or underflows whatever the digits are.
#include "model/real_text.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::int64_t EXPONENT_CAP = 1000000000000LL; // the exponent saturates here; far past any range
constexpr std::int64_t POWER_CAP = 1000000; // a power of ten (or of two) this large is out of range

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

} // namespace

void RealText::sign(char c) {
    negative_ = c == '-';
}

void RealText::hexPrefix() {
    hex_ = true;
}

void RealText::digit(char c) {
    anyDigit_ = true;
    const int d = digitValue(c);
    const int step = hex_ ? 4 : 1; // one digit moves the value by a power of 2^4 or of 10
    if (kept_ == 0 && d == 0) {    // a leading zero only shifts the scale after the point
        if (fraction_) scale_ -= step;
        return;
    }
    if (kept_ < (hex_ ? MAX_HEX_DIGITS : MAX_DIGITS)) {
        digits_[kept_++] = static_cast<char>(d);
        if (fraction_) scale_ -= step;
        return;
    }
    if (d != 0) sticky_ = true;
    if (!fraction_) scale_ += step; // a dropped digit of the whole part still multiplies the kept ones
}

void RealText::point() {
    fraction_ = true;
}

void RealText::exponentSign(char c) {
    exponentNegative_ = c == '-';
}

void RealText::exponentDigit(char c) {
    exponentDigits_ = true;
    exponent_ = exponent_ * 10 + (c - '0');
    if (exponent_ > EXPONENT_CAP) exponent_ = EXPONENT_CAP;
}

bool RealText::value(double& out) const {
    if (!anyDigit_) return false;
    if (kept_ == 0) { // all zeros
        out = negative_ ? -0.0 : 0.0;
        return true;
    }
    static const char HEX[] = "0123456789abcdef";
    char text[2 + MAX_DIGITS + 1 + 2 + 24];
    int n = 0;
    if (hex_) {
        text[n++] = '0';
        text[n++] = 'x';
    }
    for (int i = 0; i < kept_; ++i)
        text[n++] = HEX[static_cast<int>(digits_[i])];
    std::int64_t power = scale_;
    if (sticky_) { // one more digit, below the kept ones
        text[n++] = '1';
        power -= hex_ ? 4 : 1;
    }
    if (exponentDigits_) power += exponentNegative_ ? -exponent_ : exponent_;
    const std::int64_t cap = hex_ ? 4 * POWER_CAP : POWER_CAP;
    if (power > cap) power = cap;
    if (power < -cap) power = -cap;
    std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "%c%lld", hex_ ? 'p' : 'e',
                  static_cast<long long>(power));
    const double magnitude = std::strtod(text, nullptr);
    out = negative_ ? -magnitude : magnitude;
    return true;
}
