// tk_dialog_window.cpp - dialog windows.
#include "toolkit/tk_dialog_window.h"

#include "toolkit/tk_element.h"

#include <FL/Fl.H>

namespace {

// Window controls close the dialog (hide it); Escape, which FLTK also routes here, does not.
void onClose(Fl_Widget* widget, void*) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    tkCloseWindow(widget->as_window());
}

} // namespace

TkDialogWindow::TkDialogWindow(int width, int height, const char* title) : TkTopWindow(width, height, title) {
    callback(onClose);
}

void TkDialogWindow::resize(int x, int y, int width, int height) {
    TkTopWindow::resize(x, y, width, height);
    TkElement* element = tkElementOfWidget(this);
    if (element && !element->children.empty() && element->children[0]->widget)
        element->children[0]->widget->resize(0, 0, width, height);
}
