// tk_message.h - the modal box behind tkMessage and tkAlarm, for the toolkit's own questions as well (the
// file dialog asks before it lets a saved file replace another).
#pragma once

#include <vector>

// Shows a modal box titled `title` with the text and one button per caption, and returns when it is closed:
// the number of the button pressed (1 for the first), or 0 when it was closed otherwise (Escape, the window
// controls). Enter presses button `enterButton` (none when it is out of range).
int tkRunBox(const char* title, const char* text, const std::vector<const char*>& captions, int enterButton);
