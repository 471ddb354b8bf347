// tk_text.h - the program's texts for the user in the user's language, through gettext (the text domain
// "prizma", set up at start-up: app/language.h).
//
// The written Portuguese texts are the message ids; an English catalogue (po/en.po) translates them. Without
// a catalogue in use - a locale other than English, or no start-up at all, as in the unit tests - every text
// is the Portuguese id itself. A text kept in a variable is marked N_ where it is written, so that the
// catalogue's check finds it, and translated with tkText where it is shown; a text written where it is shown
// goes straight through tkText. Header only: the libraries without the toolkit (the OpenGL view) use it too.
#pragma once

#include <libintl.h>

#define N_(text) text // a message id kept for later: translated where it is used

// The text in the user's language; "" stays "" (gettext would give the catalogue's header).
inline const char* tkText(const char* id) {
    return id && *id ? gettext(id) : id;
}
