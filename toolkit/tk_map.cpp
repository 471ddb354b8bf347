// tk_map.cpp - turning a dialog's element tree into FLTK widgets, and showing dialogs.
#include "toolkit/tk_attributes.h"
#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_canvas_widget.h"
#include "toolkit/tk_dialog_window.h"
#include "toolkit/tk_element.h"
#include "toolkit/tk_file_dialog.h"
#include "toolkit/tk_gl_window.h"
#include "toolkit/tk_layout.h"
#include "toolkit/tk_placement.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Slider.H>

#include <algorithm>
#include <cstring>

namespace {

// Dialogs are turned into widgets lazily: showing or popping up a dialog maps it first if its
// element has no widget yet, and later shows reuse the same window. Mapping sizes and creates the
// top window, then builds the element tree depth first, each widget being created while its parent
// group is current. The element's widget pointer is the shared state that tells whether this has
// been done. The plain show and the show beside another dialog both end in tkShowXY, while a popup
// runs the window modally or hands over to the file dialog.
constexpr int kBesideGap = 8; // pixels between a window and the one it is shown beside

// FLTK calls back while the value changes (the widget then says it changed) and once more at the release of
// the mouse button or after a key, whether or not the value changed (it has cleared the flag by then).
void onValuatorChanged(Fl_Widget* widget, void*) {
    TkElement* element = tkElementOfWidget(widget);
    if (widget->changed())
        tkCall<TkValueCb>(element, "VALUECHANGED_CB", static_cast<Fl_Slider*>(widget)->value());
    else
        tkCall<TkActionCb>(element, "VALUEDONE_CB");
}

// A GL canvas asks for a stereo context with "STEREO" = "YES"; when the display has none it gets a plain one
// and "ERROR" tells why.
Fl_Widget* newGlWindow(TkElement* element) {
    const char* buffer = tkFindAttribute(element, "BUFFER");
    const char* stereo = tkFindAttribute(element, "STEREO");
    const bool doubleBuffered = buffer && !std::strcmp(buffer, "DOUBLE");
    bool wantsStereo = stereo && !std::strcmp(stereo, "YES");
    // Asked for the same buffering the window is then created with, because stereo support can
    // differ between the two.
    if (wantsStereo && !TkGlWindow::CanDoStereo(doubleBuffered)) {
        element->attributes["ERROR"] = "No stereo visual";
        wantsStereo = false;
    }
    return new TkGlWindow(doubleBuffered, wantsStereo);
}

Fl_Widget* newWidget(TkElement* element) {
    switch (element->kind) {
    case TkKind::VBox:
    case TkKind::HBox:
        return new TkBox;
    case TkKind::Label: {
        auto* box = new Fl_Box(FL_FLAT_BOX, 0, 0, 1, 1, nullptr);
        box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
        return box;
    }
    case TkKind::Text:
        return new Fl_Input(0, 0, 1, 1);
    case TkKind::Valuator: {
        auto* slider = new Fl_Slider(0, 0, 1, 1);
        slider->type(FL_HOR_NICE_SLIDER);
        slider->bounds(0, 1);
        slider->when(FL_WHEN_CHANGED | FL_WHEN_RELEASE_ALWAYS);
        slider->callback(onValuatorChanged);
        return slider;
    }
    case TkKind::GlCanvas:
        return newGlWindow(element);
    case TkKind::Canvas:
        return new TkCanvasWidget;
    default:
        return new Fl_Box(FL_NO_BOX, 0, 0, 1, 1, nullptr);
    }
}

// Creates the element's widget inside the current group, then its children's inside it.
void build(TkElement* element) {
    Fl_Widget* widget = newWidget(element);
    tkBindWidget(element, widget);
    if (Fl_Group* group = widget->as_group()) {
        // FLTK widgets add themselves to the current group when constructed; the matching end
        // makes the parent current again, so the next sibling lands beside this group and not
        // inside it.
        group->begin();
        for (TkElement* child : element->children)
            build(child);
        group->end();
    }
    // Runs after the loop, so the children already have their widgets and attributes.
    tkApplyAllAttributes(element);
}

TkDialogWindow* buildDialog(TkElement* dialog) {
    TkElement* child = dialog->children.empty() ? nullptr : dialog->children[0];
    TkSize natural = child ? tkNaturalSize(child) : TkSize{100, 100};
    int w = natural.width, h = natural.height;
    int given = 0, givenH = 0;
    const char* size = tkFindAttribute(dialog, "RASTERSIZE");
    if (!size) size = tkFindAttribute(dialog, "SIZE");
    if (tkParseSize(size, &given, &givenH)) {
        if (given > 0) w = given;
        if (givenH > 0) h = givenH;
    }
    // A dialog fits on the screen, whatever its description asks: X refuses a window beyond its limits, and
    // the GL canvas inside would follow the window's size into the driver.
    int sx, sy, sw, sh;
    Fl::screen_work_area(sx, sy, sw, sh);
    w = std::clamp(w, 1, std::max(1, sw));
    h = std::clamp(h, 1, std::max(1, sh));
    natural.width = std::min(natural.width, w); // the smallest size the window may be given
    natural.height = std::min(natural.height, h);
    auto* window = new TkDialogWindow(w, h, tkFindAttribute(dialog, "TITLE"));
    tkBindWidget(dialog, window);
    window->begin();
    if (child) build(child);
    window->end();
    const char* resize = tkFindAttribute(dialog, "RESIZE");
    if (resize && !std::strcmp(resize, "NO")) {
        window->size_range(w, h, w, h);
    } else if (child) {
        window->resizable(child->widget);
        window->size_range(natural.width > 0 ? natural.width : 1, natural.height > 0 ? natural.height : 1);
    }
    if (child) child->widget->resize(0, 0, w, h);
    return window;
}

TkTopWindow* topWindow(TkElement* element) {
    TkElement* dialog = tkDialogOf(element);
    // Callers get null for an element outside any dialog and turn it into -1.
    if (!dialog || dialog->kind != TkKind::Dialog) return nullptr;
    if (!dialog->widget) tkMap(dialog);
    return static_cast<TkTopWindow*>(dialog->widget);
}

// Cursors are set on native windows, which exist only once shown.
void applyCursors(TkElement* element) {
    if (element->kind == TkKind::GlCanvas) tkApplyAttribute(element, "CURSOR");
    for (TkElement* child : element->children)
        applyCursors(child);
}

} // namespace

int tkMap(TkElement* element) {
    TkElement* dialog = tkDialogOf(element);
    if (!dialog || dialog->kind != TkKind::Dialog || dialog->widget) return 0;
    // Keeps the new window from becoming a child of a group left open elsewhere.
    Fl_Group::current(nullptr);
    buildDialog(dialog);
    return 0;
}

int tkShowXY(TkElement* element, int x, int y) {
    TkTopWindow* window = topWindow(element);
    if (!window) return -1;
    window->showAt(x, y);
    // Repeated on every show, since hiding an FLTK window destroys its native window.
    applyCursors(tkDialogOf(element));
    return 0;
}

// The other dialog's window on the screen, its frame included where a window manager added one; the new
// window's frame is taken to be as wide and as tall as that one.
int tkShowBeside(TkElement* element, TkElement* other) {
    TkTopWindow* window = topWindow(element);
    if (!window) return -1;
    TkElement* otherDialog = other ? tkDialogOf(other) : nullptr;
    Fl_Window* anchor = otherDialog && otherDialog->widget ? otherDialog->widget->as_window() : nullptr;
    if (!anchor || !anchor->shown()) return tkShow(element);
    const int frameW = anchor->decorated_w() - anchor->w(), frameH = anchor->decorated_h() - anchor->h();
    int sx, sy, sw, sh;
    // The anchor's centre picks the monitor: at x 1800 and 400 wide it is 2000, the second of two
    // 1920-pixel screens side by side.
    Fl::screen_work_area(sx, sy, sw, sh, anchor->x() + anchor->w() / 2, anchor->y() + anchor->h() / 2);
    // With an anchor at x 100, 600 wide, and 4 pixels of frame, the new window goes to 100 + 604 +
    // 8 = 712 if it fits there.
    const TkPoint at =
        tkPlaceBeside({anchor->x(), anchor->y(), anchor->w() + frameW, anchor->h() + frameH},
                      window->w() + frameW, window->h() + frameH, {sx, sy, sw, sh}, kBesideGap);
    return tkShowXY(element, at.x, at.y);
}

int tkShow(TkElement* element) {
    return tkShowXY(element, TK_CURRENT, TK_CURRENT);
}

int tkPopup(TkElement* element, int x, int y) {
    // Must come before topWindow, which rejects this kind.
    if (element && element->kind == TkKind::FileDialog) return tkRunFileDialog(element, x, y);
    TkTopWindow* window = topWindow(element);
    if (!window) return -1;
    tkRunModal(window, x, y);
    return 0;
}

TkElement* tkCanvas(const char* action) {
    TkElement* canvas = tkNewElement(TkKind::Canvas, "");
    if (action) canvas->attributes["ACTION"] = action;
    return canvas;
}

TkElement* tkDialog(TkElement* child) {
    TkElement* dialog = tkNewElement(TkKind::Dialog, "");
    // A child that already has a parent, or is itself a dialog, is not adopted; the dialog then
    // stays empty and maps at 100 x 100 unless a size is set.
    if (child && !child->parent && child->kind != TkKind::Dialog) {
        dialog->children.push_back(child);
        child->parent = dialog;
    }
    return dialog;
}

TkElement* tkFileDlg() {
    return tkNewElement(TkKind::FileDialog, "");
}
