// int_text.h - the value of an integer read one character at a time, in constant memory: what "%d" makes of
// a sign and any number of decimal digits.
//
// The scanner hands over the characters it takes (an optional sign, then digits), however many there are,
// possibly across several blocks of input; nothing is stored but the running magnitude.
#pragma once

class IntText {
public:
    void sign(char c);                   // '+' or '-', before any digit
    void digit(char c);                  // '0' to '9'
    bool any() const { return digits_; } // at least one digit was taken
    // strtol's long of the text (saturated at the limits of long), then cut to int as glibc's "%d" does (the
    // low 32 bits).
    int value() const;

private:
    bool negative_ = false;
    bool overflow_ = false;
    bool digits_ = false;
    unsigned long magnitude_ = 0;
};
