// color_names.h - the sixteen colour names of the model file and their packed 0x00RRGGBB values.
#pragma once

// The packed colour of a name, compared exactly (case matters); any other name gives 0, black.
long colorByName(const char* name);
