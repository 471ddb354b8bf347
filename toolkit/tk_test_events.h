// tk_test_events.h - the lines the toolkit prints for end-to-end scripts when PRIZMA_TEST_EVENTS=1.
//
// Scripts that drive a program with xdotool must know when a window is on the screen, where to click and when
// the picture has settled; fonts and a busy machine make guesses fail. With the variable set to 1 the toolkit
// says so on standard output, one flushed line each (the lines are listed in toolkit.h). Without it these
// functions print nothing and change nothing.
//
// The main loop and modal loops call tkTestBeforeWait before they block; windows note every picture they put
// on the screen with tkTestNoteDrawn. The printer calls nothing back: it reads the widgets and the elements. "idle" is printed when, after a repaint and a round trip to the X server,
// nothing is drawn but not yet shown and nothing waits: no event, no damaged window, no idle action.
#pragma once

class Fl_Widget;
class Fl_Window;

bool tkTestEvents(); // PRIZMA_TEST_EVENTS is "1"

void tkTestSay(const char* what, const char* detail); // "tk: <what> <detail>" (detail may be null)
void tkTestItem(const char* text, int x, int y, int width, int height); // "tk: item X Y W H <text>"

void tkTestNoteDrawn(); // a window put a new picture on the screen
// Repaints, then says "idle" when nothing is left to do (idleActionOn: an idle action is registered, so the
// loop will not wait).
void tkTestBeforeWait(bool idleActionOn);
void tkTestWindowShown(Fl_Window* top);  // "shown <title>", then the window's texts and click targets
void tkTestWindowHidden(Fl_Window* top); // "hidden <title>"
