// tk_key_translate.h - turns an FLTK key event into the toolkit key code of tk_keys.h.
//
// Kept apart from the event code so that the table can be tested without a display. The arguments are the
// values FLTK reports (Fl::event_key(), Fl::event_state() and the first byte of Fl::event_text(), or 0 when
// the text is not exactly one byte); FLTK's key values are X keysyms.
#pragma once

// The toolkit code of the key, or 0 for a key that gives none (a modifier alone, an unknown key).
int tkTranslateKey(int flKey, int flState, int textChar);
