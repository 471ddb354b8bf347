// tk_drop.cpp - files dropped on a dialog, and the test hook that drops them (see tk_drop.h).
#include "toolkit/tk_drop.h"

#include <fcntl.h>
#include <unistd.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdlib>
#include <string>

#include "toolkit/tk_callbacks.h"
#include "toolkit/tk_element.h"
#include "toolkit/tk_test_events.h"
#include "toolkit/tk_uri_list.h"

namespace {

const char* const kDropCallback = "DROPFILES_CB";

bool released = false;   // a drop was released on one of our windows: its paste follows
int testFd = -1;         // the test hook's FIFO
std::string testPending; // what was read of it and not dropped yet

// The dialog of the widget's window, when it takes drops: none while another window is modal (a file dialog,
// a question), whose caller would go on with a model replaced under it.
TkElement* dropTarget(Fl_Widget* widget) {
    Fl_Window* top = widget->top_window() ? widget->top_window() : widget->as_window();
    if (Fl::modal() && Fl::modal() != top) return nullptr;
    TkElement* dialog = top ? tkElementOfWidget(top) : nullptr;
    return dialog && tkFindAttribute(dialog, kDropCallback) ? dialog : nullptr;
}

void deliverPaths(TkElement* dialog) {
    const Fl_Widget* window = dialog->widget;
    const auto paths = tkPathsOfUriList(Fl::event_text(), static_cast<std::size_t>(Fl::event_length()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (tkElementOfWidget(window) != dialog) return; // an earlier path's callback destroyed the dialog
        tkCall<TkDropCb>(dialog, kDropCallback, paths[i].c_str(), static_cast<int>(i));
    }
}

// The first shown window whose dialog takes drops, or null.
Fl_Window* testDropWindow() {
    for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w))
        if (w->shown() && dropTarget(w)) return w;
    return nullptr;
}

void dropTestText(const std::string& text) {
    Fl_Window* window = testDropWindow();
    if (!window) return;
    window->handle(FL_DND_ENTER);
    window->handle(FL_DND_RELEASE);
    Fl::e_text = const_cast<char*>(text.c_str());
    Fl::e_length = static_cast<int>(text.size());
    window->handle(FL_PASTE);
}

void onTestDropReadable(int fd, void*) {
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        testPending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = testPending.find('\0')) != std::string::npos;) {
        const std::string text = testPending.substr(0, end);
        testPending.erase(0, end + 1);
        dropTestText(text);
    }
}

} // namespace

bool tkHandleDrop(Fl_Widget* widget, int event) {
    TkElement* dialog = dropTarget(widget);
    if (!dialog) return false;
    switch (event) {
    case FL_DND_ENTER:
    case FL_DND_DRAG:
    case FL_DND_LEAVE:
        return true;
    case FL_DND_RELEASE:
        released = true;
        return true;
    case FL_PASTE:
        if (!released) return false; // a paste asked for by a widget, not a drop
        released = false;
        deliverPaths(dialog);
        return true;
    default:
        return false;
    }
}

void tkStartTestDrops() {
    const char* fifo = std::getenv("PRIZMA_TEST_DROP");
    if (!tkTestEvents() || !fifo || !*fifo || testFd >= 0) return;
    testFd = open(fifo, O_RDWR | O_NONBLOCK | O_CLOEXEC); // read-write: no end of file between writers
    if (testFd >= 0) Fl::add_fd(testFd, FL_READ, onTestDropReadable);
}

void tkStopTestDrops() {
    if (testFd < 0) return;
    Fl::remove_fd(testFd);
    close(testFd);
    testFd = -1;
    testPending.clear();
}
