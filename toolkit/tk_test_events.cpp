// tk_test_events.cpp - readiness lines for end-to-end scripts (PRIZMA_TEST_EVENTS=1).
#include "toolkit/tk_test_events.h"

#include "toolkit/tk_element.h"
#include "toolkit/tk_screen.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool drawnSinceIdle = false;

// A label as the person reads it: FLTK's doubled markup characters (see tkPlainLabel) made single again.
std::string readable(const char* label, bool button) {
    std::string text;
    for (const char* p = label; *p; ++p) {
        const bool doubled = p[1] == *p && (*p == '@' || (button && *p == '&'));
        text += *p;
        if (doubled) ++p;
    }
    return text;
}

void sayWidget(Fl_Widget* widget, const std::string& text) {
    int x = 0, y = 0;
    tkScreenPosition(widget, &x, &y);
    tkTestItem(text.c_str(), x, y, widget->w(), widget->h());
}

// Each line of a text box, empty lines left out.
void sayTextLines(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) tkTestSay("text", text.substr(start, end - start).c_str());
        start = end + 1;
    }
}

// Named elements and buttons are click targets; the labels of plain boxes (a message's text) are texts.
void sayContents(Fl_Widget* widget, const TkElement* dialog) {
    const TkElement* element = tkElementOfWidget(widget);
    if (element && element != dialog && !element->name.empty()) {
        sayWidget(widget, element->name);
    } else if (!element && widget->label()) {
        if (dynamic_cast<const Fl_Button*>(widget))
            sayWidget(widget, readable(widget->label(), true));
        else if (dynamic_cast<const Fl_Box*>(widget))
            sayTextLines(readable(widget->label(), false));
    }
    Fl_Group* group = widget->as_group();
    for (int i = 0; group && i < group->children(); ++i)
        sayContents(group->child(i), dialog);
}

} // namespace

bool tkTestEvents() {
    const char* value = std::getenv("PRIZMA_TEST_EVENTS");
    return value && !std::strcmp(value, "1");
}

void tkTestSay(const char* what, const char* detail) {
    if (!tkTestEvents()) return;
    std::printf("tk: %s%s%s\n", what, detail ? " " : "", detail ? detail : "");
    std::fflush(stdout);
}

void tkTestItem(const char* text, int x, int y, int width, int height) {
    if (!tkTestEvents()) return;
    std::printf("tk: item %d %d %d %d %s\n", x, y, width, height, text);
    std::fflush(stdout);
}

void tkTestNoteDrawn() {
    drawnSinceIdle = true;
}

void tkTestBeforeWait(bool idleActionOn) {
    if (!tkTestEvents()) return;
    // A drawing may damage other widgets (a GL canvas's redraw sets a label): repaint until nothing is left.
    for (int pass = 0; pass < 8 && (pass == 0 || Fl::damage()); ++pass)
        Fl::flush();
    XSync(fl_display, False); // what was drawn is on the screen, and the server's answers are queued
    if (!drawnSinceIdle || Fl::damage() || idleActionOn || Fl::ready()) return;
    drawnSinceIdle = false;
    tkTestSay("idle", nullptr);
}

void tkTestWindowShown(Fl_Window* top) {
    if (!tkTestEvents()) return;
    XSync(fl_display, False);
    tkTestSay("shown", top->label() ? top->label() : "");
    sayContents(top, tkElementOfWidget(top));
}

void tkTestWindowHidden(Fl_Window* top) {
    tkTestSay("hidden", top->label() ? top->label() : "");
}
