// text_scanner.h - the "%s", "%d" and "%lg" conversions of the model file, read straight from a stdio stream.
//
// After every conversion the stream stands exactly where fscanf with the same conversion would leave it (past
// the number, before the character that ended it), so the primitives' readGeom and the reader can take turns
// on one stream, of any kind (file, pipe, memory). The scanner holds no characters of its own. Each
// conversion skips leading white space (" \t\n\v\f\r") and then behaves like glibc's:
//   - a word is every character up to the next white space or the end of the stream;
//   - an integer is an optional sign and decimal digits; its value is the long that strtol gives, cut to int;
//   - a real takes the longest run of characters that could still begin a number (sign, digits, one point,
//     an exponent letter with its sign; "0x" switches to hexadecimal digits and the letter "p"), and its
//     value is what strtod makes of that run: "1e+" reads as 1, "0x" and "." fail. Unlike fscanf, a value
//     that is not finite ("nan", "inf", "1e999") counts as a failed conversion.
// Numbers are always read with the point as decimal separator, whatever the locale.
#pragma once

#include <cstddef>
#include <cstdio>

class TextScanner {
public:
    explicit TextScanner(FILE* stream) : stream_(stream) {}

    // Reads up to and including the next character c; 1, or 0 when the stream ends first.
    int skipPast(int c);
    // "%s" into buf (size > 0 characters, so at most size - 1 kept and a terminating 0); a longer word is
    // read whole and cut. length gets the whole word's length. 1, or EOF when the stream ends before a word.
    int readWord(char* buf, size_t size, size_t& length);
    // "%d": 1 and the value, 0 when no number stands there, EOF when the stream ends first.
    int readInt(int& value);
    // "%lg": 1 and the finite value, 0 when no number or no finite number stands there, EOF at the end.
    int readDouble(double& value);
    // count times "%lg" separated by white space, stopping at the first failure: the number of values read,
    // or EOF when the stream ends before the first. Values after a failure are left as they were.
    int readDoubles(double* values, int count);

private:
    int peekNonSpace(); // skips white space; the next character (left in the stream), or EOF

    FILE* stream_;
};
