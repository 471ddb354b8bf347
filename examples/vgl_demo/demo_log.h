// demo_log.h - the demo's event log: one line on standard output per event that reaches the canvas's hub.
//
// Lines (positions normalised, 4 decimals; shift and ctrl are the hub's flags as of the event):
//   button B PRESSED X Y shift S ctrl C      motion B X Y last LX LY (the previous position)
//   key CODE PRESSED X Y shift S ctrl C      wheel DELTA X Y shift S ctrl C
//   enter / leave                            reshape W H aspect A
//   redraw N                                 pick COUNT NEAREST-NAME (a left click's selection)
//   mode NAME (Ctrl+M, Ctrl+Z, Ctrl+N, Ctrl+X) fps FRAMES SECONDS (with the "fps" option)
// "redraw N" is left out while Ctrl+S turns the scene and with the "fps" option.
// Each line is flushed at once, so that a script can wait for it. InstallLog registers the callbacks.
#pragma once

class VglCanvas;
class VglCSelectionHandler;

void InstallLog(VglCanvas* canvas, VglCSelectionHandler* picker);
void Say(const char* format, ...) __attribute__((format(printf, 1, 2))); // one flushed line
