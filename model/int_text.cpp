// int_text.cpp - an integer's value from its characters (see int_text.h).
#include "model/int_text.h"

#include <climits>

void IntText::sign(char c) {
    negative_ = c == '-';
}

void IntText::digit(char c) {
    digits_ = true;
    if (overflow_) return;
    const unsigned long limit = negative_ ? 0UL - static_cast<unsigned long>(LONG_MIN) : LONG_MAX;
    const unsigned long d = static_cast<unsigned long>(c - '0');
    if (magnitude_ > (limit - d) / 10) {
        overflow_ = true; // strtol saturates; later digits change nothing
        return;
    }
    magnitude_ = magnitude_ * 10 + d;
}

int IntText::value() const {
    long number;
    if (overflow_) {
        number = negative_ ? LONG_MIN : LONG_MAX;
    } else {
        number = negative_ ? static_cast<long>(0UL - magnitude_) : static_cast<long>(magnitude_);
    }
    return static_cast<int>(number); // keeps the low 32 bits
}
