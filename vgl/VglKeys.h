// VglKeys.h - the view library's key codes of the special keys, and its mouse buttons.
//
// Printable keys arrive with their character code (a letter's own code, Shift+letter its upper case); the
// special keys have the codes below, and their Shift and Ctrl forms arrive as the same code with the hub's
// shift or control flag set.
#pragma once

constexpr int VGL_KEY_UP = 256;
constexpr int VGL_KEY_DOWN = 257;
constexpr int VGL_KEY_LEFT = 258;
constexpr int VGL_KEY_RIGHT = 259;
constexpr int VGL_KEY_F1 = 261; // F1..F10 are 261..270
constexpr int VGL_KEY_F11 = 271;
constexpr int VGL_KEY_F12 = 272;
constexpr int VGL_KEY_PAGE_UP = 273;
constexpr int VGL_KEY_PAGE_DOWN = 274;
constexpr int VGL_KEY_HOME = 327;
constexpr int VGL_KEY_END = 335;
constexpr int VGL_KEY_INSERT = 338;
constexpr int VGL_KEY_DELETE = 339;

// Mouse buttons as the hub reports them (0: none held); the left and right held together act as the middle.
constexpr int VGL_BUTTON_NONE = 0;
constexpr int VGL_BUTTON_LEFT = 1;
constexpr int VGL_BUTTON_MIDDLE = 2;
constexpr int VGL_BUTTON_RIGHT = 3;
