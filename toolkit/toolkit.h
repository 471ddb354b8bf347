// toolkit.h - Prizma's GUI toolkit layer: elements, attributes, named callbacks, dialogs and the GL canvas.
//
// The rest of the program reaches the window system only through these functions. Elements are opaque
// handles; attributes are named strings; callbacks are registered under names and bound to elements by name,
// either in the description file (see tk_description.h) or by setting an action attribute ("ACTION",
// "BUTTON_CB", ...) to the registered name. Nothing here exposes FLTK, X11 or GLX types.
//
// Lifecycle: tkOpen -> tkLoad / create elements -> tkMap -> tkShowXY -> tkMainLoop -> tkClose.
// Everything runs on the one GUI thread.
//
// Test events: with the environment variable PRIZMA_TEST_EVENTS=1 the toolkit prints these lines on standard
// output (each flushed at once) for end-to-end scripts to wait for; otherwise it prints nothing at all.
// Positions are screen pixels; a rectangle is X Y W H; texts run to the end of the line, blanks included.
//   tk: shown <title>          a dialog, message box, alarm or file dialog is mapped and its first picture is
//                              on the screen (after every show that maps it); followed by the lines below
//   tk: item X Y W H <name>    a click target in that window: a named element of a described dialog (its
//                              name) or a button (its caption as shown)
//   tk: text <line>            a line of a message box's or alarm's text (empty lines left out)
//   tk: listed <folder>        the file dialog shows a folder ("/path/"); one item follows for every line on
//                              view, its text as listed ("../", "sub/", "model one.prz")
//   tk: hidden <title>         that window was closed or hidden
//   tk: set <name> <ATTR> <v>  the program set the "TITLE" or "VALUE" of a named element to v (a status line,
//                              a text field), blanks kept
//   tk: swapped <name>         the named GL canvas showed a new frame (its buffers were swapped)
//   tk: idle                   a loop is about to wait: everything drawn since the last "idle" is on the
//                              screen, and no event, no repaint and no idle action is pending
// With PRIZMA_TEST_EVENTS=1, PRIZMA_TEST_DROP may name a FIFO through which a script drops files on a dialog
// exactly as another program would (tk_drop.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "toolkit/tk_description_check.h"

// An element of a dialog: dialog, box, label, text, valuator, canvas, GL canvas, file dialog.
struct TkElement;

// ---- Return codes of callbacks -------------------------------------------------------------------------
constexpr int TK_DEFAULT = -2; // go on
constexpr int TK_CLOSE = -3;   // leave the main loop
constexpr int TK_IGNORE = -1;  // a dialog's CLOSE_CB: the window stays open

// ---- Positions for tkShowXY / tkPopup ------------------------------------------------------------------
constexpr int TK_CENTER = 0xFFFF;  // centred on the screen on that axis
constexpr int TK_CURRENT = 0xFFFB; // where the element already is (centred the first time)

// ---- Opening and closing -------------------------------------------------------------------------------
int tkOpen(int* argc, char*** argv); // connects to the display; returns 0, or -1 when there is none
void tkOpenControls();               // makes the extra controls (valuator) available
void tkOpenGLCanvas();               // makes the GL canvas control available
void tkClose();                      // destroys every element; safe to call twice

// ---- Description file and element look-up --------------------------------------------------------------
// Loads a description file. A relative name is looked for in the working directory, then beside the
// executable, then in ../share/<executable's name>/ from the executable's folder. Only a regular file is read
// (a named pipe never blocks: "not a regular file"; a folder: "a folder, not a description file"). Returns
// null on success, otherwise an error text naming the file and the reason, with line and column for a text
// the parser does not accept (valid until the next tkLoad).
const char* tkLoad(const char* fileName);
const char* tkLoadBuffer(const char* text); // the same, from text in memory
TkElement* tkGetHandle(const char* name);   // element the description named, or null
// The description loaded last against what the program needs of it (tk_description_check.h): the elements
// it names with their kinds, and a registered callback, of the signature the attribute calls, for every
// callback name the description uses. Call it once the program's callbacks are registered.
TkBreach tkCheckDescription(const TkNeed* needs, std::size_t count);

// ---- Creating elements in code -------------------------------------------------------------------------
TkElement* tkFileDlg();                  // a file dialog, shown with tkPopup
TkElement* tkCanvas(const char* action); // a 2D canvas whose "ACTION" is the named repaint callback
TkElement* tkDialog(TkElement* child);   // a dialog holding one child
void tkDestroy(TkElement* element);      // destroys the element, its children and its windows

// ---- Showing -------------------------------------------------------------------------------------------
int tkMap(TkElement* dialog);                  // creates the native windows; returns 0
int tkShowXY(TkElement* dialog, int x, int y); // shows at x, y (screen pixels, or TK_CENTER / TK_CURRENT)
int tkShow(TkElement* dialog);                 // shows where it is (centred the first time)
// Shows the dialog beside the shown dialog of `other` (any element of it) on the same screen: right of it when
// the screen has room, else left, else where it covers it least (tk_placement.h); tkShow when `other` is
// null or not shown. The window stays an ordinary one: a window manager or the user may move it.
int tkShowBeside(TkElement* dialog, TkElement* other);
int tkPopup(TkElement* dialog, int x, int y); // shows modally and returns when it is closed
void tkSetFocus(TkElement* element);          // gives it the keyboard focus; nothing until it is mapped
int tkMainLoop();                             // runs until a callback returns TK_CLOSE or no window is left

// ---- Attributes ----------------------------------------------------------------------------------------
// Values are copied, so any string may be passed. A null value removes the attribute.
// Read from the widget: "VALUE" of text fields and valuators; "DRAWSIZE" ("WxH" of a canvas's drawing area,
// absent until its dialog is mapped); "X", "Y" (screen position, once mapped); "WID" (the native window of a
// GL canvas or dialog, absent until it is shown). These last four cannot be set.
void tkSetAttribute(TkElement* element, const char* name, const char* value);
const char* tkGetAttribute(TkElement* element, const char* name); // null when absent; valid until changed
int tkGetInt(TkElement* element, const char* name);    // leading integer of the value; "YES"/"ON" 1; else 0
void tkSetGlobal(const char* name, const char* value); // "CURSORPOS" = "XxY" warps the pointer (screen px)
const char* tkGetGlobal(const char* name);
// Pointers kept with an element under a name (for back pointers such as a view canvas).
void tkSetUserData(TkElement* element, const char* name, void* data);
void* tkGetUserData(TkElement* element, const char* name); // null when absent

// ---- Named callbacks -----------------------------------------------------------------------------------
// A name may hold one function; registering again replaces it. Each attribute calls its callback with one
// signature (listed below); a name registered with another signature is not called.
// ACTION, KILLFOCUS_CB, ENTERWINDOW_CB, LEAVEWINDOW_CB; VALUEDONE_CB of a valuator (a change by the user ended:
// the mouse button released, or a key handled; after its VALUECHANGED_CB calls, also when nothing changed);
// CLOSE_CB of a dialog (its window controls ask to close it: TK_IGNORE keeps it open; a window destroyed
// from outside closes without asking)
using TkActionCb = int (*)(TkElement*);
using TkKeyCb = int (*)(TkElement*, int key);        // K_ANY (toolkit key code)
using TkValueCb = int (*)(TkElement*, double value); // VALUECHANGED_CB of a valuator
using TkSizeCb = int (*)(TkElement*, int a, int b);  // RESIZE_CB (width, height); KEYPRESS_CB (key, 1/0)
using TkButtonCb = int (*)(TkElement*, int button, int pressed, int x, int y, char* status); // BUTTON_CB
using TkMotionCb = int (*)(TkElement*, int x, int y, char* status);                          // MOTION_CB
using TkWheelCb = int (*)(TkElement*, float delta, int x, int y, char* status); // WHEEL_CB (vertical only)
using TkIdleCb = int (*)();                                                     // "IDLE_ACTION"
using TkDropCb = int (*)(TkElement*, const char* path, int index); // DROPFILES_CB of a dialog (tk_drop.h)

void tkSetFunction(const char* name, TkActionCb fn);
void tkSetFunction(const char* name, TkKeyCb fn);
void tkSetFunction(const char* name, TkValueCb fn);
void tkSetFunction(const char* name, TkSizeCb fn);
void tkSetFunction(const char* name, TkButtonCb fn);
void tkSetFunction(const char* name, TkMotionCb fn);
void tkSetFunction(const char* name, TkWheelCb fn);
// The name "IDLE_ACTION" sets the function run whenever no event is waiting; null switches it off.
void tkSetFunction(const char* name, TkIdleCb fn);
// A dialog's "DROPFILES_CB" is called for each local file dropped on its window, index 0 first.
void tkSetFunction(const char* name, TkDropCb fn);
void tkSetFunction(const char* name, std::nullptr_t); // forgets the name (and switches the idle action off)

// Mouse status strings passed to callbacks: [0] 'S' with Shift, [1] 'C' with Ctrl, [2] '1', [3] '2',
// [4] '3' while that button is held, [5] 'D' on a double click, [6] 'A' with Alt; ' ' otherwise.

// ---- Message boxes and alarms --------------------------------------------------------------------------
void tkMessage(const char* title, const char* text); // modal, one OK button
void tkErrorMessage(const char* text); // tkMessage titled " Mensagem de Erro ", the title of every error box
// Modal, with up to three buttons (b2, b3 may be null); returns the number of the button pressed (1..3),
// or 0 when the box was closed otherwise.
int tkAlarm(const char* title, const char* text, const char* b1, const char* b2, const char* b3);

// ---- GL canvas -----------------------------------------------------------------------------------------
// Attributes read when its dialog is mapped: "BUFFER" ("DOUBLE" for a double-buffered context), "STEREO"
// ("YES" asks for a stereo context; when the display has none the context is a plain one and "ERROR" is set
// to the reason). "CURSOR" ("NONE" hides the pointer over the canvas, anything else or absent shows the
// usual arrow) takes effect at once once shown. "BORDER" is never set: the drawing area is the whole canvas.
void tkGLMakeCurrent(TkElement* glCanvas); // does nothing until the canvas's dialog is shown
int tkGLIsCurrent(TkElement* glCanvas);
void tkGLSwapBuffers(TkElement* glCanvas); // a double-buffered canvas: exposures before the swap are repaired
// Builds bitmap glyph display lists of the canvas's fixed-width font: list (listBase + c) draws character c
// for c in [first, first + count). Returns 1, or 0 when there is no native window or no font.
int tkGLUseFont(TkElement* glCanvas, int first, int count, unsigned listBase);

// ---- 2D canvas pixels ----------------------------------------------------------------------------------
// The RGB image a 2D canvas shows: width x height pixels 0x00RRGGBB, row 0 at the bottom. Sized to the
// drawing area; the pointer stays valid until the canvas is resized or destroyed. Null for other kinds.
std::uint32_t* tkCanvasPixels(TkElement* canvas, int* width, int* height);
void tkCanvasUpdate(TkElement* canvas); // shows the image again (one blit at the next repaint)

// ---- Watching a file -----------------------------------------------------------------------------------
// Calls fn on the GUI thread once changes to the file at path have settled (TK_WATCH_SETTLE_MS without a
// further change): the file written in place, another file renamed or moved over it, the file created anew,
// or the file (or its folder) deleted or moved away, when fn finds no file at the path. The file's folder is watched with inotify through the main loop's file-descriptor callback, so
// nothing runs while nothing changes. One file at a time: a new call replaces the watch; a null path or
// function stops it, and so does tkClose. Returns 0, or -1 when the folder cannot be watched.
using TkWatchCb = void (*)();
constexpr int TK_WATCH_SETTLE_MS = 150;
int tkWatchFile(const char* path, TkWatchCb fn);

// ---- Processors ----------------------------------------------------------------------------------------
// How many threads a drawing may use now: the caller's, and one for each idle processor (processors less
// the tasks runnable, the caller among them). A thread beyond them would mostly wait for its turn on a busy
// machine. Unknown: TK_UNKNOWN_THREADS, as many as the drawing can use.
constexpr int TK_UNKNOWN_THREADS = 1 << 16;
int tkDrawingThreads();
