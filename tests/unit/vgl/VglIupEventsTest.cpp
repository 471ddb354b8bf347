// Toolkit events to library events: the key table with its Shift and Ctrl flags, buttons, modifier flags and
// the normalisation of pixel positions.
#include <gtest/gtest.h>

#include "toolkit/tk_keys.h"
#include "vgl/VglIupEvents.h"

namespace {

// Checks toolkit event translation by comparing literal inputs with expected outputs, mostly in
// tables walked by a loop. The key rows stand apart from their test, while the other tables are
// local to the test that reads them. Outputs are preset to values no row expects, so a result that
// is never written shows up as a mismatch.
struct KeyCase {
    const char* name;
    int toolkit;
    int code, ctrl, shift;
};

// A modified arrow or page key shares the code of its plain form and differs only in the flags:
// left is 258 plain, with Shift and with Ctrl. Characters pass through unchanged, so 'A' reports
// no Shift flag.
const KeyCase keyCases[] = {
    {"letter", 'a', 'a', 0, 0},
    {"shifted letter keeps its code", 'A', 'A', 0, 0},
    {"ctrl letter keeps its code", 17, 17, 0, 0},
    {"up", TK_K_UP, 256, 0, 0},
    {"down", TK_K_DOWN, 257, 0, 0},
    {"left", TK_K_LEFT, 258, 0, 0},
    {"right", TK_K_RIGHT, 259, 0, 0},
    {"shift left", TK_K_SLEFT, 258, 0, 1},
    {"ctrl left", TK_K_CLEFT, 258, 1, 0},
    {"shift up", TK_K_SUP, 256, 0, 1},
    {"ctrl down", TK_K_CDOWN, 257, 1, 0},
    {"shift right", TK_K_SRIGHT, 259, 0, 1},
    {"ctrl right", TK_K_CRIGHT, 259, 1, 0},
    {"page up", TK_K_PGUP, 273, 0, 0},
    {"shift page down", TK_K_SPGDN, 274, 0, 1},
    {"ctrl page up", TK_K_CPGUP, 273, 1, 0},
    {"home keeps 327", TK_K_HOME, 327, 0, 0},
    {"shift home", TK_K_SHOME, 327, 0, 1},
    {"ctrl end", TK_K_CEND, 335, 1, 0},
    {"shift insert", TK_K_SINS, 338, 0, 1},
    {"ctrl delete", TK_K_CDEL, 339, 1, 0},
    {"F1", TK_K_F1, 261, 0, 0},
    {"F10", TK_K_F10, 270, 0, 0},
    {"F11", TK_K_F11, 271, 0, 0},
    {"F12", TK_K_F12, 272, 0, 0},
    // Shift and Ctrl forms of the function keys keep the toolkit's codes, and no flag
    {"Shift+F1 keeps its code", TK_K_SF1, TK_K_SF1, 0, 0},
    {"Ctrl+F10 keeps its code", TK_K_CF1 + 9, TK_K_CF1 + 9, 0, 0},
    {"Shift+F12 keeps its code", TK_K_SF12, TK_K_SF12, 0, 0},
    {"Ctrl+F12 keeps its code", TK_K_CF12, TK_K_CF12, 0, 0},
    {"code just past F10 is not a key of the table", TK_K_F10 + 1, TK_K_F10 + 1, 0, 0},
    {"tab", TK_K_TAB, 9, 0, 0},
    {"escape", TK_K_ESC, 27, 0, 0},
};

TEST(VglIupEvents, KeyTable) {
    for (const KeyCase& c : keyCases) {
        int ctrl = -1, shift = -1;
        EXPECT_EQ(VglIupTranslateKey(c.toolkit, &ctrl, &shift), c.code) << c.name;
        EXPECT_EQ(ctrl, c.ctrl) << c.name;
        EXPECT_EQ(shift, c.shift) << c.name;
    }
}

TEST(VglIupEvents, ButtonsAndModifiers) {
    EXPECT_EQ(VglIupButton('1'), 1);
    EXPECT_EQ(VglIupButton('2'), 2);
    EXPECT_EQ(VglIupButton('3'), 3);
    // '0' and '4' are the neighbours of the accepted range, so both of its ends are pinned.
    EXPECT_EQ(VglIupButton('4'), 0);
    EXPECT_EQ(VglIupButton('0'), 0);
    EXPECT_EQ(VglIupButton(1), 0); // a number, not a button name

    struct Case {
        const char* status;
        int ctrl, shift;
    };
    // Shift is expected from the first character and Ctrl from the second. The empty,
    // one-character and null rows require both flags to be written even when the string ends
    // early.
    const Case cases[] = {{"SC1    ", 1, 1}, {"S  3   ", 0, 1}, {" C     ", 1, 0}, {"       ", 0, 0},
                          {"", 0, 0},        {"S", 0, 1},       {nullptr, 0, 0}};
    for (const Case& c : cases) {
        int ctrl = -1, shift = -1;
        VglIupModifiers(c.status, &ctrl, &shift);
        EXPECT_EQ(ctrl, c.ctrl) << (c.status ? c.status : "(null)");
        EXPECT_EQ(shift, c.shift) << (c.status ? c.status : "(null)");
    }
}

TEST(VglIupEvents, BothEndsOfTheDrawingAreaMapToZeroAndOne) {
    // Positions divide by the size minus one, with y flipped and nothing clamped: (-10, 60) gives
    // -10 / 100 = -0.1 and 1 - 60 / 50 = -0.2.
    struct Case {
        int x, y;
        float xn, yn;
    };
    // 101 x 51: columns 0..100, rows 0..50 (row 0 at the top)
    const Case cases[] = {{0, 0, 0.0f, 1.0f},
                          {100, 50, 1.0f, 0.0f},
                          {50, 25, 0.5f, 0.5f},
                          {100, 0, 1.0f, 1.0f},
                          {-10, 60, -0.1f, -0.2f}};
    for (const Case& c : cases) {
        float xn = 9, yn = 9;
        ASSERT_TRUE(VglIupNormalise("101x51", c.x, c.y, &xn, &yn));
        EXPECT_FLOAT_EQ(xn, c.xn) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(yn, c.yn) << c.x << "," << c.y;
    }
}

TEST(VglIupEvents, NoDrawingAreaNoPosition) {
    // The cast lets the list deduce one element type, since a bare nullptr would not match the
    // string literals. One zero dimension is enough for a refusal.
    for (const char* size : {static_cast<const char*>(nullptr), "", "x", "0x10", "10x0", "abc"}) {
        // A refused call must leave both outputs untouched, hence the check for 9 afterwards.
        float xn = 9, yn = 9;
        EXPECT_FALSE(VglIupNormalise(size, 1, 1, &xn, &yn)) << (size ? size : "(null)");
        EXPECT_EQ(xn, 9);
        EXPECT_EQ(yn, 9);
    }
    float xn = 9, yn = 9; // a one-pixel area divides by 1, never by 0
    ASSERT_TRUE(VglIupNormalise("1x1", 0, 0, &xn, &yn));
    EXPECT_EQ(xn, 0.0f);
    EXPECT_EQ(yn, 1.0f);
}

} // namespace
