// VglIupEvents.cpp - toolkit key codes, buttons, modifiers and positions to the library's (see VglIupEvents.h).
#include "vgl/VglIupEvents.h"

#include "toolkit/tk_keys.h"

#include <cstdio>

namespace {

// One special key: its library code and its plain, Shift and Ctrl toolkit codes (0: no such form).
struct SpecialKey {
    int code;
    int plain, shifted, controlled;
};

const SpecialKey specialKeys[] = {
    {VGL_KEY_UP, TK_K_UP, TK_K_SUP, TK_K_CUP},
    {VGL_KEY_DOWN, TK_K_DOWN, TK_K_SDOWN, TK_K_CDOWN},
    {VGL_KEY_LEFT, TK_K_LEFT, TK_K_SLEFT, TK_K_CLEFT},
    {VGL_KEY_RIGHT, TK_K_RIGHT, TK_K_SRIGHT, TK_K_CRIGHT},
    {VGL_KEY_PAGE_UP, TK_K_PGUP, TK_K_SPGUP, TK_K_CPGUP},
    {VGL_KEY_PAGE_DOWN, TK_K_PGDN, TK_K_SPGDN, TK_K_CPGDN},
    {VGL_KEY_HOME, TK_K_HOME, TK_K_SHOME, TK_K_CHOME},
    {VGL_KEY_END, TK_K_END, TK_K_SEND, TK_K_CEND},
    {VGL_KEY_INSERT, TK_K_INS, TK_K_SINS, TK_K_CINS},
    {VGL_KEY_DELETE, TK_K_DEL, TK_K_SDEL, TK_K_CDEL},
    {VGL_KEY_F11, TK_K_F11, 0, 0},
    {VGL_KEY_F12, TK_K_F12, 0, 0},
};

} // namespace

int VglIupTranslateKey(int toolkitKey, int* ctrl, int* shift) {
    *ctrl = 0;
    *shift = 0;
    if (toolkitKey >= TK_K_F1 && toolkitKey <= TK_K_F10) return VGL_KEY_F1 + (toolkitKey - TK_K_F1);
    for (const SpecialKey& key : specialKeys) {
        if (toolkitKey == key.plain) return key.code;
        if (key.shifted && toolkitKey == key.shifted) return *shift = 1, key.code;
        if (key.controlled && toolkitKey == key.controlled) return *ctrl = 1, key.code;
    }
    return toolkitKey;
}

int VglIupButton(int toolkitButton) {
    return toolkitButton >= '1' && toolkitButton <= '3' ? toolkitButton - '0' : 0;
}

void VglIupModifiers(const char* status, int* ctrl, int* shift) {
    *shift = status && status[0] == 'S' ? 1 : 0;
    *ctrl = status && status[0] != '\0' && status[1] == 'C' ? 1 : 0;
}

// A side of one pixel has no second end: its pixel is divided by 1 rather than by 0.
bool VglIupNormalise(const char* drawSize, int x, int y, float* xn, float* yn) {
    int w = 0, h = 0;
    if (!drawSize || std::sscanf(drawSize, "%dx%d", &w, &h) != 2 || w < 1 || h < 1) return false;
    const float lastColumn = static_cast<float>(w > 1 ? w - 1 : 1);
    const float lastRow = static_cast<float>(h > 1 ? h - 1 : 1);
    *xn = static_cast<float>(x) / lastColumn;
    *yn = 1.0f - static_cast<float>(y) / lastRow;
    return true;
}
