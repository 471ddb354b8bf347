// Key translation from FLTK's key values (X keysyms) and modifier state to the toolkit's key codes.
#include "toolkit/tk_key_translate.h"
#include "toolkit/tk_keys.h"

#include <gtest/gtest.h>

namespace {

// FLTK's values: keys are X keysyms; the state bits are FL_SHIFT, FL_CAPS_LOCK, FL_CTRL and FL_ALT.
constexpr int kShift = 0x00010000, kCaps = 0x00020000, kCtrl = 0x00040000, kAlt = 0x00080000;
// Tab, Enter, Escape and BackSpace come with a control character as text in the table, except that
// Tab under Shift comes with 0 and must still give the same code, so the key value has to decide
// there.
constexpr int kTab = 0xff09, kEnter = 0xff0d, kKpEnter = 0xff8d, kEscape = 0xff1b, kBackSpace = 0xff08;
// F1 to F10 are consecutive, 0xffbe + 9 = 0xffc7, which is why the table can write the shifted F10
// as TK_K_SF1 + 9; F11 and F12 have named codes of their own.
constexpr int kF1 = 0xffbe, kF10 = 0xffc7, kF11 = 0xffc8, kF12 = 0xffc9;
constexpr int kHome = 0xff50, kLeft = 0xff51, kUp = 0xff52, kRight = 0xff53, kDown = 0xff54;
constexpr int kPageUp = 0xff55, kPageDown = 0xff56, kEnd = 0xff57, kInsert = 0xff63, kDelete = 0xffff;
// Modifiers pressed as keys themselves: their own state bit is set, no text comes with them, and
// the expected code is 0.
constexpr int kShiftL = 0xffe1, kControlL = 0xffe3;

struct KeyCase {
    const char* name;
    // text is the typed character as an int, or 0 when the key types none. With Ctrl a letter
    // arrives as its control character: 'q' is the 17th letter, so 17.
    int key, state, text;
    int expected;
};

class KeyTranslation : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesTheToolkitCode) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(tkTranslateKey(c.key, c.state, c.text), c.expected);
}

// For characters the expected code follows text, not key: Shift and Caps Lock together cancel out,
// so 'h' stays 'h', and Shift with '1' gives '!'. For function and cursor keys text is 0 and the
// state picks the plain, Shift or Ctrl code; with both held, Ctrl wins.
const KeyCase keyCases[] = {
    {"Letter", 'h', 0, 'h', 'h'},
    {"ShiftLetter", 'h', kShift, 'H', 'H'},
    {"CapsLetter", 'h', kCaps, 'H', 'H'},
    {"ShiftCapsLetter", 'h', kShift | kCaps, 'h', 'h'},
    {"CtrlA", 'a', kCtrl, 1, 1},
    {"CtrlI", 'i', kCtrl, 9, 9},
    {"CtrlQ", 'q', kCtrl, 17, 17},
    {"CtrlZ", 'z', kCtrl, 26, 26},
    {"CtrlShiftQ", 'q', kCtrl | kShift, 17, 17},
    {"AltLetterStaysLetter", 'x', kAlt, 'x', 'x'},
    {"ShiftDigitTypesSymbol", '1', kShift, '!', '!'},
    {"Digit", '7', 0, '7', '7'},
    {"Space", ' ', 0, ' ', ' '},
    {"Tab", kTab, 0, '\t', TK_K_TAB},
    {"ShiftTab", kTab, kShift, 0, TK_K_TAB},
    {"Enter", kEnter, 0, '\r', TK_K_CR},
    {"KeypadEnter", kKpEnter, 0, '\r', TK_K_CR},
    {"Escape", kEscape, 0, 27, TK_K_ESC},
    {"BackSpace", kBackSpace, 0, 8, 8},
    {"F1", kF1, 0, 0, TK_K_F1},
    {"F10", kF10, 0, 0, TK_K_F10},
    {"CtrlF1", kF1, kCtrl, 0, TK_K_CF1},
    {"ShiftF1", kF1, kShift, 0, TK_K_SF1},
    {"ShiftF10", kF10, kShift, 0, TK_K_SF1 + 9},
    {"CtrlF10", kF10, kCtrl, 0, TK_K_CF1 + 9},
    {"F11", kF11, 0, 0, TK_K_F11},
    {"ShiftF11", kF11, kShift, 0, TK_K_SF11},
    {"CtrlF11", kF11, kCtrl, 0, TK_K_CF11},
    {"F12", kF12, 0, 0, TK_K_F12},
    {"ShiftF12", kF12, kShift, 0, TK_K_SF12},
    {"CtrlF12", kF12, kCtrl, 0, TK_K_CF12},
    {"CtrlShiftF12IsCtrl", kF12, kCtrl | kShift, 0, TK_K_CF12},
    {"Home", kHome, 0, 0, TK_K_HOME},
    {"ShiftHome", kHome, kShift, 0, TK_K_SHOME},
    {"CtrlHome", kHome, kCtrl, 0, TK_K_CHOME},
    {"Up", kUp, 0, 0, TK_K_UP},
    {"ShiftUp", kUp, kShift, 0, TK_K_SUP},
    {"CtrlUp", kUp, kCtrl, 0, TK_K_CUP},
    {"PageUp", kPageUp, 0, 0, TK_K_PGUP},
    {"Left", kLeft, 0, 0, TK_K_LEFT},
    {"ShiftLeft", kLeft, kShift, 0, TK_K_SLEFT},
    {"CtrlLeft", kLeft, kCtrl, 0, TK_K_CLEFT},
    {"CtrlShiftLeftIsCtrl", kLeft, kCtrl | kShift, 0, TK_K_CLEFT},
    {"Right", kRight, 0, 0, TK_K_RIGHT},
    {"End", kEnd, 0, 0, TK_K_END},
    {"Down", kDown, 0, 0, TK_K_DOWN},
    {"ShiftPageDown", kPageDown, kShift, 0, TK_K_SPGDN},
    {"CtrlPageDown", kPageDown, kCtrl, 0, TK_K_CPGDN},
    {"Insert", kInsert, 0, 0, TK_K_INS},
    {"ShiftDelete", kDelete, kShift, 0, TK_K_SDEL},
    {"CtrlDelete", kDelete, kCtrl, 0, TK_K_CDEL},
    {"ShiftAloneGivesNothing", kShiftL, kShift, 0, 0},
    {"ControlAloneGivesNothing", kControlL, kCtrl, 0, 0},
};

// The name becomes the test's suffix, so each must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Table, KeyTranslation, ::testing::ValuesIn(keyCases),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

} // namespace
