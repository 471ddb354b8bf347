// tk_key_translate.cpp - FLTK key values to toolkit key codes.
#include "toolkit/tk_key_translate.h"

#include "toolkit/tk_keys.h"

#include <FL/Enumerations.H>

namespace {

// Maps one key event to one code by trying rules in order, the first match winning: fixed keys,
// function keys, the navigation table, letters, the typed character, then the key value itself.
// Letters come before the typed character so that the Ctrl, Shift and Caps Lock flags decide their
// code, not the text. No state is kept between calls, and Ctrl outranks Shift where a key has both
// forms.
struct NavigationKey {
    int flKey;
    int plain, shifted, controlled;
};

const NavigationKey navigationKeys[] = {
    {FL_Home, TK_K_HOME, TK_K_SHOME, TK_K_CHOME},     {FL_Up, TK_K_UP, TK_K_SUP, TK_K_CUP},
    {FL_Page_Up, TK_K_PGUP, TK_K_SPGUP, TK_K_CPGUP},  {FL_Left, TK_K_LEFT, TK_K_SLEFT, TK_K_CLEFT},
    {FL_Right, TK_K_RIGHT, TK_K_SRIGHT, TK_K_CRIGHT}, {FL_End, TK_K_END, TK_K_SEND, TK_K_CEND},
    {FL_Down, TK_K_DOWN, TK_K_SDOWN, TK_K_CDOWN},     {FL_Page_Down, TK_K_PGDN, TK_K_SPGDN, TK_K_CPGDN},
    {FL_Insert, TK_K_INS, TK_K_SINS, TK_K_CINS},      {FL_Delete, TK_K_DEL, TK_K_SDEL, TK_K_CDEL},
};

// Function key n (1..12), plain or in its Shift or Ctrl form; 0 for a key beyond F12.
int functionKey(int n, bool shift, bool ctrl) {
    // Only F1 to F10 are consecutive in each set: Shift+F3 is 340 + 3 - 1 = 342, but counting on
    // to Shift+F11 would give 350, which is Ctrl+F1.
    const int first = ctrl ? TK_K_CF1 : shift ? TK_K_SF1 : TK_K_F1;
    if (n >= 1 && n <= 10) return first + n - 1;
    const int f11 = ctrl ? TK_K_CF11 : shift ? TK_K_SF11 : TK_K_F11;
    const int f12 = ctrl ? TK_K_CF12 : shift ? TK_K_SF12 : TK_K_F12;
    if (n == 11) return f11;
    if (n == 12) return f12;
    return 0;
}

} // namespace

int tkTranslateKey(int flKey, int flState, int textChar) {
    const bool ctrl = (flState & FL_CTRL) != 0;
    const bool shift = (flState & FL_SHIFT) != 0;
    const bool caps = (flState & FL_CAPS_LOCK) != 0;
    switch (flKey) {
    case FL_Tab:
        return TK_K_TAB;
    case FL_Enter:
    case FL_KP_Enter:
        return TK_K_CR;
    case FL_Escape:
        return TK_K_ESC;
    case FL_BackSpace:
        return 8;
    default:
        break;
    }
    if (flKey > FL_F && flKey <= FL_F_Last) return functionKey(flKey - FL_F, shift, ctrl);
    for (const NavigationKey& k : navigationKeys) {
        if (k.flKey == flKey) return ctrl ? k.controlled : (shift ? k.shifted : k.plain);
    }
    if (flKey >= 'a' && flKey <= 'z') {
        if (ctrl) return flKey - 'a' + 1;
        // Shift and Caps Lock cancel out: either alone turns 'a' (97) into 'A' (65), both together
        // leave 97.
        return shift != caps ? flKey - 'a' + 'A' : flKey;
    }
    if (textChar >= 0x20 && textChar < 0x7f) return textChar; // what the key types: Shift+1 gives '!'
    if (flKey >= 0x20 && flKey < 0x7f) return flKey;
    return 0;
}
