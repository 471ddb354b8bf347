// tk_drop.h - files dropped on a dialog: FLTK's drag-and-drop events and the paste that carries the URIs, and
// the test hook that delivers the same events.
//
// A dialog whose element has "DROPFILES_CB" accepts drops on its window and on its GL canvases (each a window
// of its own for FLTK): tkHandleDrop takes FL_DND_ENTER, FL_DND_DRAG, FL_DND_LEAVE and FL_DND_RELEASE
// (accepting them), then the FL_PASTE that follows a release, whose text it decodes (tk_uri_list.h), calling
// the callback once per local path, index 0 first. Other events, every event of a dialog without the
// callback, and every drop while another window is modal (a file dialog, a question) are left to the widget.
//
// Test hook: when PRIZMA_TEST_EVENTS=1 and PRIZMA_TEST_DROP names a FIFO, tkOpen opens it and the main loop
// reads it through its file-descriptor callback; each text written to it and ended by a zero byte is dropped
// on the first shown dialog that has "DROPFILES_CB", through that window's own handle(): FL_DND_ENTER,
// FL_DND_RELEASE, then FL_PASTE with the text, as FLTK delivers a drop from another program.
#pragma once

class Fl_Widget;

bool tkHandleDrop(Fl_Widget* widget, int event); // true when the event was a drop event and was taken
void tkStartTestDrops();                         // the test hook, when its variables ask for it
void tkStopTestDrops();
