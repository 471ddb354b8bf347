// canvas_callbacks.h - the application's callbacks on the view canvas: size changes, redraws and the mouse.
//
// onCanvasReshape records the canvas size (picking scales mouse positions with it), sets up the fixed
// OpenGL state and builds the 256 glyph lists of the help overlay from fontListBase (releasing the previous
// block). onCanvasRedraw draws the help overlay and shows the help sentence in the status line when there is
// no model or the help flag is set, and the model otherwise; the canvas swaps the buffers once at the end of
// its redraw, after the handlers' overlays. onCanvasButton picks on a left press and shows the picked height
// ratio with "%.2f" in the height field (hiding the help at the next redraw); every other button event
// clears the status line. onCanvasMotion does nothing.
#pragma once

struct TkElement;

extern int reshapeWidth;  // the canvas width of the last reshape, pixels
extern int reshapeHeight; // its height

void onCanvasReshape(int width, int height, void* data);
void onCanvasRedraw(void* data);
void onCanvasButton(int button, int pressed, float x, float y, void* data);
void onCanvasMotion(int button, float x, float y, void* data);

// The valuator's callback, registered under the name "drvSetHeightFac": the selection's height factor.
int drvSetHeightFac(TkElement* element, double value);
