// What a program needs of its description, on the parsed file: the elements it binds to, of their kinds, the
// callbacks it registers, with the signature each attribute calls; and sizes cut to what a window can be.
#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_description_check.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The viewer's needs, as its start-up names them.
const TkNeed kNeeds[] = {{"main", "dialog", nullptr},
                         {"topmsg", "label", "main"},
                         {"datascreen", "glcanvas", "main"},
                         {"heightval", "text", "main"}};

// The viewer's registered callbacks: the key callback, the valuator's and the drop's.
bool registered(const std::string& attribute, const std::string& name) {
    if (name == "drvKeyCrtl") return tkActionSignature(attribute) == tkActionSignature("K_ANY");
    if (name == "drvSetHeightFac")
        return tkActionSignature(attribute) == tkActionSignature("VALUECHANGED_CB");
    return false;
}

// A description like prizma.led, with the four elements' kinds, the key action and a line of its own.
std::string description(const std::string& mainKind, const std::string& canvasKind, const std::string& key,
                        const std::string& more = "") {
    const bool dialog = mainKind == "dialog";
    return "main = " + mainKind + " {\n" + "  K_ANY = " + key + "\n" + (dialog ? "  vbox {\n" : "") +
           "    topmsg = label { TITLE = \" \" }\n" + "    datascreen = " + canvasKind + " { }\n" +
           "    valuator { VALUECHANGED_CB = drvSetHeightFac }\n" + "    heightval = text { }\n" + more +
           (dialog ? "  }\n" : "") + "}\n";
}

struct BreachCase {
    const char* name;
    std::string text;
    TkBreachKind what;
    const char* breachName; // the element's or the callback's
    const char* found;      // the kind found, for WrongKind
    const char* attribute;  // for UnknownCallback
    int line;
};

const BreachCase kCases[] = {
    {"KeepsTheContract", description("dialog", "glcanvas", "drvKeyCrtl"), TkBreachKind::None, "", "", "", 0},
    {"CanvasIsALabel", description("dialog", "label", "drvKeyCrtl"), TkBreachKind::WrongKind, "datascreen",
     "label", "", 5},
    {"CanvasIsA2DCanvas", description("dialog", "canvas", "drvKeyCrtl"), TkBreachKind::WrongKind,
     "datascreen", "canvas", "", 5},
    {"CanvasIsAText", description("dialog", "text", "drvKeyCrtl"), TkBreachKind::WrongKind, "datascreen",
     "text", "", 5},
    {"MainIsABox", description("vbox", "glcanvas", "drvKeyCrtl"), TkBreachKind::WrongKind, "main", "vbox", "",
     1},
    {"HeightFieldMissing", "main = dialog { vbox { topmsg = label { } datascreen = glcanvas { } } }\n",
     TkBreachKind::Missing, "heightval", "", "", 0},
    {"NothingNamed", "dialog { vbox { } }\n", TkBreachKind::Missing, "main", "", "", 0},
    // the canvas in a dialog of its own: the main window would show no 3D view
    {"CanvasOutsideMain",
     "main = dialog { K_ANY = drvKeyCrtl vbox { topmsg = label { } heightval = text { } } }\n"
     "other = dialog { vbox { datascreen = glcanvas { } } }\n",
     TkBreachKind::Outside, "datascreen", "glcanvas", "", 2},
    {"KeyActionNotRegistered", description("dialog", "glcanvas", "noSuchCallback"),
     TkBreachKind::UnknownCallback, "noSuchCallback", "", "K_ANY", 1},
    // registered, but with the valuator's signature: the key action would never call it
    {"KeyActionOfAnotherSignature", description("dialog", "glcanvas", "drvSetHeightFac"),
     TkBreachKind::UnknownCallback, "drvSetHeightFac", "", "K_ANY", 1},
    {"UnknownCallbackDeeper",
     description("dialog", "glcanvas", "drvKeyCrtl", "    hbox { fill { } canvas { ACTION = paint } }\n"),
     TkBreachKind::UnknownCallback, "paint", "", "ACTION", 8},
    // an attribute that names no callback is not looked up, whatever its value
    {"PlainAttributeIsNoCallback",
     description("dialog", "glcanvas", "drvKeyCrtl", "    label { TITLE = K_ANY }\n"), TkBreachKind::None, "",
     "", "", 0},
};

class DescriptionBreach : public ::testing::TestWithParam<BreachCase> {};

TEST_P(DescriptionBreach, FindsTheFirstBreach) {
    const BreachCase& c = GetParam();
    TkDescription d;
    std::string error;
    ASSERT_TRUE(tkParseDescription("t.led", c.text.data(), c.text.size(), &d, &error)) << error;
    const TkBreach breach = tkDescriptionBreach(d, kNeeds, 4, registered);
    EXPECT_EQ(breach.what, c.what);
    EXPECT_EQ(breach.name, c.breachName);
    EXPECT_EQ(breach.found, c.found);
    EXPECT_EQ(breach.attribute, c.attribute);
    EXPECT_EQ(breach.line, c.line);
    EXPECT_EQ(breach.within, c.what == TkBreachKind::Outside ? "main" : "");
    if (c.what == TkBreachKind::WrongKind || c.what == TkBreachKind::Missing ||
        c.what == TkBreachKind::Outside) {
        for (const TkNeed& need : kNeeds) {
            if (breach.name == need.name) {
                EXPECT_EQ(breach.kind, need.kind);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DescriptionBreach, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each action attribute calls one signature; other attributes name no callback.
TEST(DescriptionBreach, ActionAttributesAndTheirSignatures) {
    const std::set<std::string> actions = {"ACTION",          "K_ANY",     "KILLFOCUS_CB", "ENTERWINDOW_CB",
                                           "LEAVEWINDOW_CB",  "RESIZE_CB", "KEYPRESS_CB",  "BUTTON_CB",
                                           "VALUECHANGED_CB", "MOTION_CB", "WHEEL_CB",     "DROPFILES_CB"};
    for (const std::string& a : actions) {
        EXPECT_TRUE(tkIsActionAttribute(a)) << a;
        EXPECT_GT(tkActionSignature(a), 0) << a; // 0 is "nothing registered"
    }
    for (const char* plain : {"TITLE", "SIZE", "VALUE", "k_any", "ACTION_CB", ""})
        EXPECT_FALSE(tkIsActionAttribute(plain)) << plain;
    EXPECT_EQ(tkActionSignature("K_ANY"), static_cast<int>(TkAnyCallback(TkKeyCb{}).index()));
    EXPECT_EQ(tkActionSignature("DROPFILES_CB"), static_cast<int>(TkAnyCallback(TkDropCb{}).index()));
    EXPECT_EQ(tkActionSignature("RESIZE_CB"), tkActionSignature("KEYPRESS_CB")); // both (element, int, int)
}

struct SizeCase {
    const char* text;
    bool any;
    int width, height;
};

TEST(ParseSize, SidesFromZeroToTheLargestWindow) {
    const SizeCase cases[] = {
        {"900x700", true, 900, 700},
        {"70x", true, 70, 0},
        {"x24", true, 0, 24},
        {"640", true, 640, 0},
        {" 70x 24", true, 70, 24},
        {"32767x32767", true, 32767, 32767},
        {"32768x1", true, 32767, 1},
        {"99999999x99999999", true, 32767, 32767},
        {"999999999999999999999999999999x5", true, 32767, 5},
        {"-5x10", true, 0, 10},
        {"0x0", false, 0, 0},
        {"", false, 0, 0},
        {"x", false, 0, 0},
        {"abc", false, 0, 0},
    };
    for (const SizeCase& c : cases) {
        int w = -1, h = -1;
        EXPECT_EQ(tkParseSize(c.text, &w, &h), c.any) << c.text;
        if (!c.any && w == -1) continue; // nothing read: the sides are left alone
        EXPECT_EQ(w, c.width) << c.text;
        EXPECT_EQ(h, c.height) << c.text;
    }
    int w = 0, h = 0;
    EXPECT_FALSE(tkParseSize(nullptr, &w, &h));
}

} // namespace
