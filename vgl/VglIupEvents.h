// VglIupEvents.h - how toolkit events become the view library's: key codes, buttons, modifier flags and
// normalised positions. Pure functions, kept apart from the callbacks so that they can be tested alone.
//
// Key codes: printable keys and every code not listed keep the toolkit's code. The special keys become
//   Up 256, Down 257, Left 258, Right 259, F1..F10 261..270, F11 271, F12 272, Page Up 273, Page Down 274,
//   Home 327, End 335, Insert 338, Delete 339,
// and their Shift and Ctrl forms become the same code with the shift or control flag set. The Shift and Ctrl
// forms of the function keys keep the toolkit's codes (so Shift+F12 and Ctrl+F12 are not F12).
//
// Positions: the toolkit gives pixels of the drawing area, y growing downwards; the library wants x from 0 at
// the left to 1 at the right and y from 0 at the bottom to 1 at the top. Pixel x maps to x / (w - 1) and
// pixel y to 1 - y / (h - 1), so both ends of a w x h drawing area map to exactly 0 and 1 (a 101 x 51 area:
// (0, 0) -> (0, 1), (100, 50) -> (1, 0), (50, 25) -> (0.5, 0.5)). Positions outside the area (a drag past
// the edge) map outside [0, 1].
#pragma once

#include "vgl/VglKeys.h" // the library codes of the special keys

// The library code of a toolkit key code; *ctrl and *shift become 1 for a Ctrl or Shift form, else 0.
int VglIupTranslateKey(int toolkitKey, int* ctrl, int* shift);

// The library button of a toolkit button name: '1' -> 1, '2' -> 2, '3' -> 3, anything else 0.
int VglIupButton(int toolkitButton);

// Modifier flags of a toolkit mouse status string: [0] 'S' Shift, [1] 'C' Ctrl. A null status gives 0, 0.
void VglIupModifiers(const char* status, int* ctrl, int* shift);

// Normalises pixel (x, y) of a drawing area whose size is given as the toolkit's "WxH" text. Returns false,
// leaving the outputs alone, when the size is absent or unreadable (the canvas is not mapped).
bool VglIupNormalise(const char* drawSize, int x, int y, float* xn, float* yn);
