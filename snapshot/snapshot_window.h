// snapshot_window.h - the snapshot window (Ctrl+S): the model drawn by the software Z-buffer, seen with the
// camera of the main OpenGL view, in a fixed-size dialog titled "Zbuffer Snap Shot" beside the main window.
//
// openSnapshot sizes the raster and the depth buffer to the current OpenGL viewport (the main canvas's
// drawing area), replaces any snapshot window by a new one of that size and shows it beside the given dialog
// (the main window): right of it where the screen has room, else left, else where it covers it least
// (tkShowBeside). Keys in the snapshot window (its key callback "Prj::ZbufferKey"): Ctrl+S saves its picture
// as a PNG file (snapshot_save.h), Escape closes it (closeSnapshot), Ctrl+Q quits the program (TK_CLOSE: the
// main loop ends, and start-up's quitApp frees the rest); other keys do nothing. Each repaint of its
// canvas (the callback "Prj::DspZbufferCanvas") renders the model again with the camera read back from the
// OpenGL matrices current at that moment - those of the main view's last redraw (under the help overlay
// too: the overlay leaves the camera's matrices) - on a grey (191) background, the depth buffer cleared
// first, and the whole window shows it, also after a repaint that only part of it asked for: never two
// cameras in one picture. The picture is drawn into the snapshot's raster (raster.h), the one of the
// module-level names, which no other picture shares. closeSnapshot releases the window; the quit command
// calls it.
//
// Lifecycle: no window -> openSnapshot (with a model) -> window shown -> openSnapshot again replaces it ->
// closeSnapshot. Closing the dialog with its window controls only hides it; it is released by the next
// openSnapshot or by closeSnapshot. Everything runs on the GUI thread.
#pragma once

struct TkElement;
struct Canvas2D;

extern TkElement* snapshotDialog;  // the snapshot's dialog, or null
extern Canvas2D* snapshotCdCanvas; // the 2D canvas on the dialog's canvas element, or null

// Nothing happens without a model or when buffers fail; shown where tkShow puts it without a dialog to stand
// beside.
void openSnapshot(TkElement* beside = nullptr);
int onSnapshotRedraw(TkElement* element);      // repaint: renderSnapshot while the canvas exists; TK_DEFAULT
int onSnapshotKey(TkElement* dialog, int key); // Ctrl+S, Escape, Ctrl+Q; TK_CLOSE for Ctrl+Q
// Asked before Ctrl+Q in the snapshot window ends the program (the viewer's question about unsaved heights);
// false keeps it running. Null: Ctrl+Q always ends it.
extern bool (*snapshotMayQuit)();
void renderSnapshot(); // background, camera from OpenGL, every primitive's facets
void closeSnapshot();  // kills the 2D canvas, then destroys the dialog
