// help_overlay.h - the list of keyboard commands that the main canvas shows instead of the model (when there
// is no model, or after H).
//
// Green text on black in an orthographic view of [0, 10] x [-0.5, 10]: a left column of keys at x = 0.5 and a
// right column of what they do at x = 4, rows from y = 9 down to 0. The keys added since (m, e, Ctrl+G, u and
// U) follow in a short block at the lower right, each key and what it does on one line at x = 7.3, in the rows
// y = 2 to 0: beside the last rows and clear of the longest text of the right column at the window's size. The glyphs are the 256 bitmap display
// lists from fontListBase (list fontListBase + c draws character c; spaces advance). drawHelpOverlay leaves
// the matrices it found current (the camera's: a snapshot or a pick after it sees the model's view), light 0
// off and lighting on.
#pragma once

constexpr int HELP_LINES = 16;

extern unsigned fontListBase; // first of the 256 glyph lists; 0 while there are none (the text is not drawn)
extern const char* const helpKeys[HELP_LINES];    // left column, top row first
extern const char* const helpActions[HELP_LINES]; // right column
extern const double helpRowY[HELP_LINES];         // the rows' heights in the overlay's view

constexpr int HELP_MORE_LINES = 5;
extern const char* const helpMoreKeys[HELP_MORE_LINES]; // the block of the added keys, top row first
extern const double helpMoreRowY[HELP_MORE_LINES];

void drawHelpOverlay();
