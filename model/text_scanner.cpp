// text_scanner.cpp - fscanf's conversions for the model file, one character at a time (see text_scanner.h).
//
// A real is collected in two steps, the way glibc does it. First the scan: after an optional sign, a leading
// "0x" or "0X" makes the number hexadecimal; digits (hexadecimal ones before the exponent of a hexadecimal
// number) are always taken; one point is taken before the exponent; the exponent letter ("e", or "p" for
// hexadecimal) is taken once some digit has been seen, and a sign right after it. The first character that
// fits none of these ends the scan and is pushed back. A scan that took nothing but the sign, or nothing but
// the "0x" prefix, fails. Then the conversion: the value is what strtod reads from the front of the collected
// text, which may be shorter than the text ("1e" gives 1, "0x." gives 0); if strtod reads nothing (".",
// "-.e") the conversion fails. A letter n or i after the sign can only start "nan" or "inf", which never give
// a finite value, so it fails at once.
#include "model/text_scanner.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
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

// The characters of one number, kept in place while short.
class Token {
public:
    void add(int c) {
        if (size_ < sizeof small_ - 1) {
            small_[size_++] = static_cast<char>(c);
        } else {
            if (size_ == sizeof small_ - 1) spill_.assign(small_, size_);
            spill_.push_back(static_cast<char>(c));
            ++size_;
        }
    }
    size_t size() const { return size_; }
    char last() const { return data()[size_ - 1]; }
    // The characters, followed by a terminating 0.
    const char* c_str() {
        if (size_ < sizeof small_) {
            small_[size_] = '\0';
            return small_;
        }
        return spill_.c_str();
    }
    const char* data() const { return size_ < sizeof small_ ? small_ : spill_.data(); }

private:
    char small_[64];
    std::string spill_;
    size_t size_ = 0;
};

// The value of a collected real: what strtod reads from its front. false when it reads nothing.
bool convertReal(Token& token, bool hex, double& value) {
    const char* text = token.c_str();
    if (!hex) {
        // from_chars reads the same decimal forms as strtod (but no sign) and is exact and quick.
        const char* digits = text + ((text[0] == '-' || text[0] == '+') ? 1 : 0);
        double magnitude;
        auto [end, error] = std::from_chars(digits, text + token.size(), magnitude);
        if (error == std::errc()) {
            value = text[0] == '-' ? -magnitude : magnitude;
            return true;
        }
        if (error == std::errc::invalid_argument) return false;
        // out of range: let strtod give the rounded infinity or the underflowed value
    }
    char* end;
    value = std::strtod(text, &end);
    return end != text;
}

// Whether the scan of a real has seen enough: not only a sign, not only a sign and "0x".
bool scannedSomething(const Token& token, bool hex, bool signed_) {
    size_t prefix = (signed_ ? 1 : 0) + (hex ? 2 : 0);
    return token.size() > prefix;
}

} // namespace

int TextScanner::skipSpace() {
    int c;
    do {
        c = get();
    } while (isSpace(c));
    return c;
}

int TextScanner::skipPast(int target) {
    int c;
    do {
        c = get();
        if (c == EOF) return 0;
    } while (c != target);
    return 1;
}

int TextScanner::readWord(char* buf, size_t size, size_t& length) {
    int c = skipSpace();
    if (c == EOF) return EOF;
    size_t n = 0;
    do {
        if (n < size - 1) buf[n] = static_cast<char>(c);
        ++n;
        c = get();
    } while (c != EOF && !isSpace(c));
    unget(c);
    buf[n < size - 1 ? n : size - 1] = '\0';
    length = n;
    return 1;
}

int TextScanner::readInt(int& value) {
    int c = skipSpace();
    if (c == EOF) return EOF;
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = get();
    }
    // strtol's value: saturated at the limits of long
    unsigned long magnitude = 0;
    const unsigned long limit = negative ? 0UL - static_cast<unsigned long>(LONG_MIN) : LONG_MAX;
    bool overflow = false;
    int digits = 0;
    for (; isDigit(c); c = get(), ++digits) {
        unsigned long d = static_cast<unsigned long>(c - '0');
        if (magnitude > (limit - d) / 10) overflow = true;
        if (!overflow) magnitude = magnitude * 10 + d;
    }
    unget(c);
    if (digits == 0) return 0;
    long number;
    if (overflow) {
        number = negative ? LONG_MIN : LONG_MAX;
    } else {
        number = negative ? static_cast<long>(0UL - magnitude) : static_cast<long>(magnitude);
    }
    value = static_cast<int>(number); // keeps the low 32 bits, as glibc's int conversion does
    return 1;
}

int TextScanner::readDouble(double& value) {
    int c = skipSpace();
    if (c == EOF) return EOF;
    Token token;
    bool hasSign = false;
    if (c == '-' || c == '+') {
        hasSign = true;
        token.add(c);
        c = get();
        if (c == EOF) return 0;
    }
    if (lower(c) == 'n' || lower(c) == 'i') return 0; // "nan" or "inf" at best: never finite

    bool hex = false, gotDigit = false, gotDot = false, gotExp = false;
    int expChar = 'e';
    if (c == '0') {
        token.add(c);
        c = get();
        if (lower(c) == 'x') {
            token.add(c);
            hex = true;
            expChar = 'p';
            c = get();
        } else {
            gotDigit = true;
        }
    }
    for (; c != EOF; c = get()) {
        if (isDigit(c) || (!gotExp && hex && isHexDigit(c))) {
            token.add(c);
            gotDigit = true;
        } else if (gotExp && token.last() == expChar && (c == '-' || c == '+')) {
            token.add(c);
        } else if (gotDigit && !gotExp && lower(c) == expChar) {
            token.add(expChar);
            gotExp = gotDot = true;
        } else if (c == '.' && !gotDot) {
            token.add(c);
            gotDot = true;
        } else {
            break;
        }
    }
    unget(c);
    if (!scannedSomething(token, hex, hasSign)) return 0;
    double number;
    if (!convertReal(token, hex, number) || !std::isfinite(number)) return 0;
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
