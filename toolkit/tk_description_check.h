// tk_description_check.h - what a program needs of its description, checked on the parsed file (pure C++,
// no window system, so that it is fuzzed with the parser): elements of the kinds it binds to, callbacks it
// registers, and sizes a screen can take.
//
// A program names the elements it looks up with the kind each must have and the element that must hold it;
// the check finds the first breach: a needed element missing, of another kind or outside its holder (in the
// order the program names them), else the first action
// attribute (in file order, parents before children) whose callback name the program does not register with
// the signature that attribute calls. Sizes ("WxH", "W", "xH") are read with tkParseSize, which never gives
// more than TK_MAX_SIZE on a side: X takes no window larger than that, and the toolkit then fits a dialog into
// the screen.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "toolkit/tk_description.h"

constexpr int TK_MAX_SIZE = 32767; // pixels: the largest window side X takes

struct TkNeed {
    const char* name;   // the element's name in the description
    const char* kind;   // the kind it must have ("dialog", "label", "glcanvas", "text", ...)
    const char* within; // the needed element that must hold it (named before it), or null
};

enum class TkBreachKind { None, Missing, WrongKind, Outside, UnknownCallback };

struct TkBreach {
    TkBreachKind what = TkBreachKind::None;
    std::string name;      // the element's (Missing, WrongKind, Outside) or the callback's (UnknownCallback)
    std::string kind;      // the kind needed (Missing, WrongKind)
    std::string found;     // the kind found (WrongKind, Outside)
    std::string within;    // the element that should hold it (Outside)
    std::string attribute; // the action attribute that names the callback (UnknownCallback)
    int line = 0, column = 0; // where the element stands (WrongKind, Outside, UnknownCallback)
};

// Whether a program registers `name` with the signature the action attribute calls.
using TkRegistered = std::function<bool(const std::string& attribute, const std::string& name)>;

// The action attributes that name callbacks: ACTION, K_ANY and the toolkit's *_CB attributes.
bool tkIsActionAttribute(const std::string& attribute);
// The place in TkAnyCallback (tk_callbacks.h) of the signature the action attribute calls, or -1 for an
// attribute that names no callback.
int tkActionSignature(const std::string& attribute);
// The first breach of the description against the needs and the registered callbacks; what == None when the
// description holds them all.
TkBreach tkDescriptionBreach(const TkDescription& description, const TkNeed* needs, std::size_t count,
                             const TkRegistered& registered);
// "WxH" (either side may be empty or absent): each side from 0 to TK_MAX_SIZE (a larger number is cut to
// it, a negative one is 0); true when either side is above 0.
bool tkParseSize(const char* text, int* width, int* height);
