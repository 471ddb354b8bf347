// tk_element.h - the element record behind the opaque TkElement handle, and the registry of elements.
//
// An element is created from a description (tk_load.cpp) or in code (tkCanvas, tkDialog, tkFileDlg). It holds
// its attributes as copied strings and, once its dialog is mapped, the FLTK widget that shows it. Widgets
// find their element through the registry (tkElementOfWidget), never through a stored pointer, so a widget
// whose element was destroyed simply finds nothing.
#pragma once

#include "toolkit/tk_description_check.h" // tkParseSize

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Fl_Widget;

enum class TkKind { Dialog, VBox, HBox, Fill, Label, Text, Valuator, GlCanvas, Canvas, FileDialog };

struct TkElement {
    TkKind kind = TkKind::Fill;
    std::string name; // empty when unnamed
    std::map<std::string, std::string> attributes;
    std::map<std::string, std::string>
        computed; // values of attributes read from the widget (VALUE, DRAWSIZE..)
    std::map<std::string, void*> userData;
    TkElement* parent = nullptr;
    std::vector<TkElement*> children;
    Fl_Widget* widget = nullptr;       // created by tkMap; a dialog's widget is its window
    bool everShown = false;            // a dialog that was shown once keeps its place for TK_CURRENT
    std::vector<std::uint32_t> pixels; // 2D canvas image, 0x00RRGGBB, row 0 at the bottom
    int pixelWidth = 0, pixelHeight = 0;
};

// ---- Registry ------------------------------------------------------------------------------------------
TkElement* tkNewElement(TkKind kind, const std::string& name); // registers it (and its name, when not empty)
bool tkNameInUse(const std::string& name);
void tkDestroyTree(TkElement* element); // frees the element and its children
void tkDestroyAllElements();
void tkBindWidget(TkElement* element, Fl_Widget* widget); // element->widget and the reverse look-up
TkElement* tkElementOfWidget(const Fl_Widget* widget);    // null when the widget shows no element
TkElement* tkDialogOf(TkElement* element);                // the top of its parent chain
bool tkIsMapped(const TkElement* element);                // its dialog's widgets exist
const char* tkFindAttribute(const TkElement* element, const char* name); // stored value or null
