// tk_description_check.cpp - a parsed description against what a program needs (see tk_description_check.h).
#include "toolkit/tk_description_check.h"

#include "toolkit/tk_callbacks.h" // the signatures (declarations only: no window system)

#include <algorithm>
#include <cctype>
#include <type_traits>
#include <variant>

namespace {

// The place of the signature F among the alternatives of TkAnyCallback.
template <class F, std::size_t I = 0>
constexpr std::size_t signatureOf() {
    // Counting starts at std::monostate, so TkActionCb gives 1 and TkKeyCb 2. A type that is not
    // an alternative runs past the end of the variant and stops the build.
    if constexpr (std::is_same_v<std::variant_alternative_t<I, TkAnyCallback>, F>) {
        return I;
    } else {
        return signatureOf<F, I + 1>();
    }
}

// The signature each action attribute calls its callback with (toolkit.h, "Named callbacks").
struct ActionSignature {
    const char* attribute;
    std::size_t signature;
};
// An attribute without a row here counts as plain data, and its value is never checked as a
// callback name.
constexpr ActionSignature kActions[] = {
    {"ACTION", signatureOf<TkActionCb>()},
    {"KILLFOCUS_CB", signatureOf<TkActionCb>()},
    {"ENTERWINDOW_CB", signatureOf<TkActionCb>()},
    {"LEAVEWINDOW_CB", signatureOf<TkActionCb>()},
    {"K_ANY", signatureOf<TkKeyCb>()},
    {"VALUECHANGED_CB", signatureOf<TkValueCb>()},
    {"VALUEDONE_CB", signatureOf<TkActionCb>()},
    {"CLOSE_CB", signatureOf<TkActionCb>()},
    {"RESIZE_CB", signatureOf<TkSizeCb>()},
    {"KEYPRESS_CB", signatureOf<TkSizeCb>()},
    {"BUTTON_CB", signatureOf<TkButtonCb>()},
    {"MOTION_CB", signatureOf<TkMotionCb>()},
    {"WHEEL_CB", signatureOf<TkWheelCb>()},
    {"DROPFILES_CB", signatureOf<TkDropCb>()},
};

// Searches depth first, and the element itself counts as a match.
const TkDescElement* findNamed(const TkDescElement& element, const std::string& name) {
    if (element.name == name) return &element;
    for (const auto& child : element.children) {
        if (const TkDescElement* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

const TkDescElement* findNamed(const TkDescription& description, const std::string& name) {
    for (const auto& element : description.elements) {
        if (const TkDescElement* found = findNamed(*element, name)) return found;
    }
    return nullptr;
}

// The first action attribute under element whose callback is not registered; false when there is none.
bool findUnknownCallback(const TkDescElement& element, const TkRegistered& registered, TkBreach* breach) {
    for (const auto& attribute : element.attributes) {
        // The table test comes first, so registered is asked about action attributes only: TITLE =
        // "Prizma" passes without a call.
        if (!tkIsActionAttribute(attribute.first) || registered(attribute.first, attribute.second)) continue;
        breach->what = TkBreachKind::UnknownCallback;
        breach->name = attribute.second;
        breach->attribute = attribute.first;
        // Attributes carry no position of their own, so the breach points at the element that
        // holds them.
        breach->line = element.line;
        breach->column = element.column;
        return true;
    }
    for (const auto& child : element.children) {
        if (findUnknownCallback(*child, registered, breach)) return true;
    }
    return false;
}

// One side of a size: digits after blanks and an optional sign, cut to [0, TK_MAX_SIZE]; -1 when there are none.
int parseSide(const char*& p) {
    const char* start = p;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long value = 0;
    const char* digits = p;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        // Capping at each digit keeps value * 10 within a long, however many digits come: 40000
        // goes 4, 40, 400, 4000, 32768, and the return cuts that to 32767.
        value = std::min<long>(value * 10 + (*p - '0'), TK_MAX_SIZE + 1L);
        ++p;
    }
    if (p == digits) {
        // An absent side consumes nothing: for "x700" p still stands on the 'x' that tkParseSize
        // tests next.
        p = start;
        return -1;
    }
    // A negative number is a present side of 0, not the -1 of an absent one: "-5x700" gives 0 and
    // 700.
    return negative ? 0 : static_cast<int>(std::min<long>(value, TK_MAX_SIZE));
}

} // namespace

int tkActionSignature(const std::string& attribute) {
    for (const ActionSignature& action : kActions) {
        if (attribute == action.attribute) return static_cast<int>(action.signature);
    }
    return -1;
}

bool tkIsActionAttribute(const std::string& attribute) {
    return tkActionSignature(attribute) >= 0;
}

TkBreach tkDescriptionBreach(const TkDescription& description, const TkNeed* needs, std::size_t count,
                             const TkRegistered& registered) {
    TkBreach breach;
    for (std::size_t i = 0; i < count; ++i) {
        const TkDescElement* element = findNamed(description, needs[i].name);
        const TkDescElement* holder = needs[i].within ? findNamed(description, needs[i].within) : nullptr;
        // The holder may be any ancestor, not just the direct parent, since the search goes down
        // its whole subtree.
        const bool held = !needs[i].within || (holder && findNamed(*holder, needs[i].name));
        if (element && element->kind == needs[i].kind && held) continue;
        // The null test must come first because the other cases read element. A wrong kind
        // outranks a wrong place, so Outside is left for an element of the right kind.
        breach.what = !element                         ? TkBreachKind::Missing
                      : element->kind != needs[i].kind ? TkBreachKind::WrongKind
                                                       : TkBreachKind::Outside;
        breach.name = needs[i].name;
        breach.kind = needs[i].kind;
        if (element) {
            breach.found = element->kind;
            breach.line = element->line;
            breach.column = element->column;
        }
        if (breach.what == TkBreachKind::Outside) breach.within = needs[i].within;
        return breach;
    }
    // Reached only when every need is met. The search writes to breach only on a hit, so otherwise
    // what stays None.
    for (const auto& element : description.elements) {
        if (findUnknownCallback(*element, registered, &breach)) break;
    }
    return breach;
}

bool tkParseSize(const char* text, int* width, int* height) {
    if (!text) return false;
    const char* p = text;
    int w = parseSide(p);
    int h = -1;
    if (*p == 'x') {
        ++p;
        h = parseSide(p);
    }
    // With no digits on either side, width and height keep the caller's values, whereas "0x0" sets
    // both to 0 and then also returns false.
    if (w < 0 && h < 0) return false;
    *width = std::max(0, w);
    *height = std::max(0, h);
    return *width > 0 || *height > 0;
}
