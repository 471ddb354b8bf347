// number_text.h - quick exact values of the plain decimal numbers that fill model files, read in one pass
// where they lie in the scanner's buffer.
//
// The quick paths read straight from a run of characters [p, end) and give the value and where the number
// stops, but only for a number that surely ends before end, at a character where fscanf's scan would stop
// too; otherwise they return false and decide nothing, and the caller scans the number in full (int_text.h,
// real_text.h).
#pragma once

#include <cstddef>

// [sign] 1 to 9 digits.
bool quickInt(const char* p, const char* end, int& value, const char*& stop);
// [sign] up to 7 digits [. up to 7 digits], eight digits at a time; needs 24 readable characters from p.
bool quickShortReal(const char* p, double& value, const char*& stop);
// [sign] digits [. digits] [e [sign] digits] with at most 19 significant digits and a small scale.
bool quickReal(const char* p, const char* end, double& value, const char*& stop);
