// real_text.h - the value of a real number read one character at a time, in constant memory: what strtod
// makes of the text that "%lg" collects, however long that text is.
//
// The scanner decides what each character it takes is (sign, "0x" prefix, digit, point, exponent sign,
// exponent digit; the exponent letter itself needs no call) and hands it over in order. Only the first MAX_DIGITS significant digits
// are kept (MAX_HEX_DIGITS for hexadecimal), with a note of whether any later digit is not zero, plus the
// power of the base they stand at; the exponent is kept saturated. That is enough for the correctly rounded
// value of the whole text (real_text.cpp says why).
#pragma once

#include <cstdint>

class RealText {
public:
    static constexpr int MAX_DIGITS = 800;    // decimal significant digits kept
    static constexpr int MAX_HEX_DIGITS = 32; // hexadecimal significant digits kept

    void sign(char c);          // '+' or '-', first
    void hexPrefix();           // "0x" was taken (its "0" is handed over as a digit first)
    void digit(char c);         // a digit of the mantissa (a hexadecimal one after the prefix)
    void point();               // the point between the whole part and the fraction
    void exponentSign(char c);  // '+' or '-' right after the letter
    void exponentDigit(char c); // a decimal digit of the exponent
    // What strtod reads from the front of the text: false when it reads nothing (no digit at all, as in "."
    // or "-"); a letter with no exponent digits after it is not part of the number.
    bool value(double& out) const;

private:
    bool negative_ = false;
    bool hex_ = false;
    bool fraction_ = false;  // the point was taken
    bool anyDigit_ = false;  // some mantissa digit was taken (the "0" of "0x" counts)
    bool sticky_ = false;    // a dropped significant digit was not zero
    int kept_ = 0;           // significant digits kept in digits_
    std::int64_t scale_ = 0; // the kept digits, read as a whole number, are multiplied by base^scale_
    bool exponentNegative_ = false;
    bool exponentDigits_ = false;
    std::int64_t exponent_ = 0; // saturated
    char digits_[MAX_DIGITS];   // digit values 0 to 15
};
