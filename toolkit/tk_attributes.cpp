// tk_attributes.cpp - attributes of elements, global attributes and user data.
#include "toolkit/tk_attributes.h"

#include "toolkit/tk_element.h"
#include "toolkit/tk_test_events.h"
#include "toolkit/tk_screen.h"
#include "toolkit/tk_top_window.h"
#include "toolkit/toolkit.h"

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Slider.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// Keeps each element's attributes as strings and carries them to and from FLTK widgets. A set
// stores the text first and then applies it, because tkApplyAttribute reads the value back from
// the element; a get asks the live widget first and falls back on the stored text. Global values
// share one map for the whole process, except that setting CURSORPOS moves the pointer and reading
// it queries the pointer. User data are plain pointers kept by name and never freed here.
std::map<std::string, std::string>& globals() {
    static std::map<std::string, std::string> values;
    return values;
}

bool is(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// The fallback serves only an absent attribute; text that is not a number gives 0 through atof.
double numberOr(const TkElement* element, const char* name, double fallback) {
    const char* value = tkFindAttribute(element, name);
    return value ? std::atof(value) : fallback;
}

// The returned pointer refers to the element's own slot for this name: the next read of the same
// name overwrites it, and tkSetAttribute erases it. X and Y have separate slots, so reading one
// leaves the other's text alone.
const char* remember(TkElement* element, const char* name, const std::string& value) {
    std::string& slot = element->computed[name];
    slot = value;
    return slot.c_str();
}

// Null means that there is no live value, as when the widget is missing or not mapped; for VALUE
// the caller then uses the stored text.
const char* computedAttribute(TkElement* element, const char* name) {
    Fl_Widget* widget = element->widget;
    if (!widget || !tkIsMapped(element)) return nullptr;
    char buf[64];
    const bool canvas = element->kind == TkKind::GlCanvas || element->kind == TkKind::Canvas;
    if (is(name, "DRAWSIZE") && canvas) {
        std::snprintf(buf, sizeof buf, "%dx%d", widget->w(), widget->h());
        return remember(element, name, buf);
    }
    if (is(name, "VALUE") && element->kind == TkKind::Text)
        return remember(element, name, static_cast<Fl_Input*>(widget)->value());
    if (is(name, "VALUE") && element->kind == TkKind::Valuator) {
        // Seventeen significant digits let a double survive the trip through text unchanged.
        std::snprintf(buf, sizeof buf, "%.17g", static_cast<Fl_Slider*>(widget)->value());
        return remember(element, name, buf);
    }
    if (is(name, "X") || is(name, "Y")) {
        int x = 0, y = 0;
        tkScreenPosition(widget, &x, &y);
        std::snprintf(buf, sizeof buf, "%d", is(name, "X") ? x : y);
        return remember(element, name, buf);
    }
    if (is(name, "WID") && widget->as_window()) {
        Fl_Window* window = widget->as_window();
        if (!window->shown()) return nullptr;
        std::snprintf(buf, sizeof buf, "%lu", static_cast<unsigned long>(fl_xid(window)));
        return remember(element, name, buf);
    }
    return nullptr;
}

// VALUE is left out because it can be stored as well as read live. The names here are refused by
// tkSetAttribute whatever the element's kind.
bool isComputed(const char* name) {
    return is(name, "DRAWSIZE") || is(name, "X") || is(name, "Y") || is(name, "WID");
}

void warpPointer(const char* position) {
    int x = 0, y = 0;
    // Both numbers must parse: "120x45" moves to x 120, y 45, while "120" does nothing.
    if (!fl_display || std::sscanf(position, "%dx%d", &x, &y) != 2) return;
    XWarpPointer(fl_display, None, RootWindow(fl_display, fl_screen), 0, 0, 0, 0, x, y);
    // Without the flush the request could wait in Xlib's output buffer.
    XFlush(fl_display);
}

} // namespace

// An erased attribute arrives as null and resets the widget: an empty title or text, the default
// cursor, or a bound of 0 or 1. A valuator without VALUE keeps its position.
void tkApplyAttribute(TkElement* element, const char* name) {
    Fl_Widget* widget = element->widget;
    if (!widget) return;
    const char* value = tkFindAttribute(element, name);
    if (is(name, "TITLE") && element->kind == TkKind::Label) {
        widget->copy_label(tkPlainLabel(value ? value : ""));
        widget->redraw();
    } else if (is(name, "TITLE") && element->kind == TkKind::Dialog) {
        widget->as_window()->copy_label(value ? value : ""); // Fl_Window's own: it renames a shown window too
    } else if (is(name, "VALUE") && element->kind == TkKind::Text) {
        static_cast<Fl_Input*>(widget)->value(value ? value : "");
    } else if ((is(name, "VALUE") || is(name, "MIN") || is(name, "MAX")) &&
               element->kind == TkKind::Valuator) {
        auto* slider = static_cast<Fl_Slider*>(widget);
        // Both bounds are set together, so a change to either one rereads the other from the
        // stored attributes.
        slider->bounds(numberOr(element, "MIN", 0), numberOr(element, "MAX", 1));
        if (value && is(name, "VALUE")) slider->value(std::atof(value));
        slider->redraw();
    } else if (is(name, "CURSOR") && element->kind == TkKind::GlCanvas) {
        Fl_Window* window = widget->as_window();
        if (window && window->shown())
            window->cursor(value && is(value, "NONE") ? FL_CURSOR_NONE : FL_CURSOR_DEFAULT);
    }
}

void tkApplyAllAttributes(TkElement* element) {
    std::map<std::string, std::string> copy = element->attributes; // applying never changes the map
    for (const auto& attribute : copy)
        tkApplyAttribute(element, attribute.first.c_str());
}

void tkSetAttribute(TkElement* element, const char* name, const char* value) {
    if (!element || !name || isComputed(name)) return;
    if (value)
        element->attributes[name] = value;
    else
        element->attributes.erase(name);
    element->computed.erase(name);
    tkApplyAttribute(element, name);
    // Only named elements report, after the widget has been updated; a removed value is reported
    // as empty text.
    if (!element->name.empty() && (is(name, "TITLE") || is(name, "VALUE")))
        tkTestSay("set", (element->name + " " + name + " " + (value ? value : "")).c_str());
}

const char* tkGetAttribute(TkElement* element, const char* name) {
    if (!element || !name) return nullptr;
    // The live value wins, so a mapped text field returns what was typed rather than what was last
    // set.
    if (const char* value = computedAttribute(element, name)) return value;
    if (isComputed(name)) return nullptr;
    return tkFindAttribute(element, name);
}

int tkGetInt(TkElement* element, const char* name) {
    const char* value = tkGetAttribute(element, name);
    if (!value) return 0;
    if (is(value, "YES") || is(value, "ON")) return 1;
    // Parsing stops at the first character that is not a digit: "640x480" gives 640, and "NO"
    // gives 0, the same as a missing attribute.
    return static_cast<int>(std::strtol(value, nullptr, 10));
}

void tkSetGlobal(const char* name, const char* value) {
    if (!name) return;
    if (is(name, "CURSORPOS")) {
        if (value) warpPointer(value);
        return;
    }
    if (value)
        globals()[name] = value;
    else
        globals().erase(name);
}

const char* tkGetGlobal(const char* name) {
    if (!name) return nullptr;
    if (is(name, "CURSORPOS")) {
        int x = 0, y = 0;
        Fl::get_mouse(x, y);
        std::string& slot = globals()[name];
        // Same form as warpPointer parses, so a position read here can be set again later.
        slot = std::to_string(x) + "x" + std::to_string(y);
        return slot.c_str();
    }
    auto it = globals().find(name);
    return it == globals().end() ? nullptr : it->second.c_str();
}

void tkSetUserData(TkElement* element, const char* name, void* data) {
    if (!element || !name) return;
    // Storing null removes the entry, so a reader cannot tell null data from none.
    if (data)
        element->userData[name] = data;
    else
        element->userData.erase(name);
}

void* tkGetUserData(TkElement* element, const char* name) {
    if (!element || !name) return nullptr;
    auto it = element->userData.find(name);
    return it == element->userData.end() ? nullptr : it->second;
}
