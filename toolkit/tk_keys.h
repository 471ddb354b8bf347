// tk_keys.h - key codes the toolkit delivers to K_ANY and KEYPRESS_CB callbacks.
//
// A letter gives its own code, Shift+letter its upper case, Ctrl+letter its position in the alphabet (1..26);
// Tab is 9, Enter 13, Escape 27, Backspace 8. The special keys have the codes below, and so have their Shift
// and Ctrl forms (with both held, the Ctrl form), the function keys' among them: 256 + the PC keyboard's
// extended scan code, as F1 (315) and the Ctrl forms of the other keys are.
#pragma once

// The code of Ctrl with a letter: tkCtrl('O') is 15.
constexpr int tkCtrl(char letter) {
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 1 : letter - 'A' + 1;
}

constexpr int TK_K_TAB = 9;
constexpr int TK_K_CR = 13;
constexpr int TK_K_ESC = 27;

constexpr int TK_K_F1 = 315; // F1..F10 are 315..324
constexpr int TK_K_F10 = 324;
constexpr int TK_K_F11 = 389;
constexpr int TK_K_F12 = 390;
constexpr int TK_K_SF1 = 340; // Shift+F1..F10 are 340..349
constexpr int TK_K_CF1 = 350; // Ctrl+F1..F10 are 350..359
constexpr int TK_K_SF11 = 391;
constexpr int TK_K_SF12 = 392;
constexpr int TK_K_CF11 = 393;
constexpr int TK_K_CF12 = 394;

constexpr int TK_K_HOME = 327;
constexpr int TK_K_UP = 328;
constexpr int TK_K_PGUP = 329;
constexpr int TK_K_LEFT = 331;
constexpr int TK_K_RIGHT = 333;
constexpr int TK_K_END = 335;
constexpr int TK_K_DOWN = 336;
constexpr int TK_K_PGDN = 337;
constexpr int TK_K_INS = 338;
constexpr int TK_K_DEL = 339;

constexpr int TK_K_SHOME = 456;
constexpr int TK_K_SUP = 457;
constexpr int TK_K_SPGUP = 458;
constexpr int TK_K_SLEFT = 459;
constexpr int TK_K_SRIGHT = 460;
constexpr int TK_K_SEND = 461;
constexpr int TK_K_SDOWN = 462;
constexpr int TK_K_SPGDN = 463;
constexpr int TK_K_SINS = 466;
constexpr int TK_K_SDEL = 467;

constexpr int TK_K_CHOME = 375;
constexpr int TK_K_CUP = 397;
constexpr int TK_K_CPGUP = 388;
constexpr int TK_K_CLEFT = 371;
constexpr int TK_K_CRIGHT = 372;
constexpr int TK_K_CEND = 373;
constexpr int TK_K_CDOWN = 401;
constexpr int TK_K_CPGDN = 374;
constexpr int TK_K_CINS = 402;
constexpr int TK_K_CDEL = 403;
