// tk_dialog_window.cpp - dialog windows.
#include "toolkit/tk_dialog_window.h"

#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_element.h"

#include <FL/Fl.H>
#include <FL/x.H>

namespace {

// Window controls close the dialog (hide it) unless its CLOSE_CB says TK_IGNORE; Escape, which FLTK also routes
// here, does not. A window destroyed from outside cannot stay.
void onClose(Fl_Widget* widget, void*) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    const bool destroyed = fl_xevent && fl_xevent->type == DestroyNotify;
    if (!destroyed && tkCall<TkActionCb>(tkElementOfWidget(widget), "CLOSE_CB") == TK_IGNORE) return;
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
