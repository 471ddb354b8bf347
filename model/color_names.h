// color_names.h - the sixteen colour names of the model file and their packed 0x00RRGGBB values.
#pragma once

#include <cstddef>

// The packed colour of a name, compared exactly (case matters); any other name gives 0, black.
long colorByName(const char* name);
// The same for the first length characters of name (a word as read, which may hold a 0 byte: then it is no
// name).
long colorByName(const char* name, size_t length);
// The name of a packed colour, or null for a value that is none of the sixteen.
const char* colorNameOf(long color);
