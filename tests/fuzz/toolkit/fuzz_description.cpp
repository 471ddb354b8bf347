// Feeds arbitrary bytes to the description parser: it must return (true, or false with an error text naming
// a line and a column) without crashing, hanging or reading outside the input. A description it accepts then
// goes through the checks the viewer makes at start-up (tk_description_check.h), with the viewer's needs and
// callbacks: the breach found must be a true one (a missing name is missing, a wrong kind is another kind, an
// unknown callback is named by an action attribute the program does not register), no breach means the
// needed elements are there, and every size in the file reads within what a window can be.
#include "toolkit/tk_description.h"
#include "toolkit/tk_description_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const TkNeed kNeeds[] = {{"main", "dialog", nullptr},
                         {"topmsg", "label", "main"},
                         {"datascreen", "glcanvas", "main"},
                         {"heightval", "text", "main"}};

void check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "description check failed: %s\n", what);
    std::abort();
}

// The viewer registers drvKeyCrtl (keys), drvSetHeightFac (the valuator), drvDropFile (drops) and
// drvHeightKey (keys in the height field).
bool registered(const std::string& attribute, const std::string& name) {
    const int signature = tkActionSignature(attribute);
    if (name == "drvKeyCrtl" || name == "drvHeightKey") return signature == tkActionSignature("K_ANY");
    if (name == "drvSetHeightFac") return signature == tkActionSignature("VALUECHANGED_CB");
    if (name == "drvDropFile") return signature == tkActionSignature("DROPFILES_CB");
    return false;
}

const TkDescElement* findNamed(const TkDescElement& e, const std::string& name) {
    if (e.name == name) return &e;
    for (const auto& child : e.children) {
        if (const TkDescElement* found = findNamed(*child, name)) return found;
    }
    return nullptr;
}

const TkDescElement* findNamed(const TkDescription& d, const std::string& name) {
    for (const auto& e : d.elements) {
        if (const TkDescElement* found = findNamed(*e, name)) return found;
    }
    return nullptr;
}

// Every size-like attribute reads within [0, TK_MAX_SIZE].
void checkSizes(const TkDescElement& e) {
    for (const auto& attribute : e.attributes) {
        if (attribute.first != "SIZE" && attribute.first != "RASTERSIZE" && attribute.first != "MARGIN")
            continue;
        int w = -1, h = -1;
        if (!tkParseSize(attribute.second.c_str(), &w, &h)) continue;
        check(w >= 0 && w <= TK_MAX_SIZE && h >= 0 && h <= TK_MAX_SIZE, "a size beyond what a window can be");
        check(w > 0 || h > 0, "a size read with neither side");
    }
    for (const auto& child : e.children)
        checkSizes(*child);
}

void checkBreach(const TkDescription& d) {
    const TkBreach breach = tkDescriptionBreach(d, kNeeds, 4, registered);
    switch (breach.what) {
    case TkBreachKind::None:
        for (const TkNeed& need : kNeeds) {
            const TkDescElement* e = findNamed(d, need.name);
            check(e && e->kind == need.kind, "no breach, but a needed element is missing or of another kind");
            const TkDescElement* holder = need.within ? findNamed(d, need.within) : nullptr;
            check(!need.within || (holder && findNamed(*holder, need.name)),
                  "no breach, but one outside its holder");
        }
        break;
    case TkBreachKind::Missing:
        check(!findNamed(d, breach.name), "a missing element that is there");
        break;
    case TkBreachKind::WrongKind: {
        const TkDescElement* e = findNamed(d, breach.name);
        check(e && e->kind == breach.found && e->kind != breach.kind, "a wrong kind that is right");
        check(breach.line == e->line && breach.column == e->column, "a wrong kind at another place");
        break;
    }
    case TkBreachKind::Outside: {
        const TkDescElement* e = findNamed(d, breach.name);
        const TkDescElement* holder = findNamed(d, breach.within);
        check(e && e->kind == breach.kind, "outside its holder, but missing or of another kind");
        check(!holder || !findNamed(*holder, breach.name), "outside its holder, but inside it");
        break;
    }
    case TkBreachKind::UnknownCallback:
        check(tkIsActionAttribute(breach.attribute), "an unknown callback in an attribute that names none");
        check(!registered(breach.attribute, breach.name), "an unknown callback that is registered");
        check(breach.line >= 1 && breach.column >= 1, "an unknown callback without a place");
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TkDescription description;
    std::string error;
    bool ok = tkParseDescription("fuzz.led", reinterpret_cast<const char*>(data), size, &description, &error);
    if (!ok && error.rfind("fuzz.led:", 0) != 0) std::abort(); // every error names the file, line and column
    if (ok && description.elements.empty()) std::abort();
    if (!ok) return 0;
    checkBreach(description);
    for (const auto& e : description.elements)
        checkSizes(*e);
    return 0;
}
