// canvas_callbacks.h - the application's callbacks on the view canvas: size changes, redraws and the mouse.
//
// onCanvasReshape records the canvas size (picking scales mouse positions with it), sets up the fixed
// OpenGL state and builds the 256 glyph lists of the help overlay from fontListBase (releasing the previous
// block). onCanvasRedraw draws the help overlay and shows the help sentence in the status line when there is
// no model or the help flag is set, and the model otherwise; the canvas swaps the buffers once at the end of
// its redraw, after the handlers' overlays. onCanvasButton picks on a left press and shows the picked height
// ratio with "%.2f" in the height field (hiding the help at the next redraw); every other button event
// clears the status line. onCanvasMotion does nothing.
//
// While measuring (toggleMeasuring, the 'm' key) a left press measures instead of picking: the ground point
// under it, by the picking's unprojection, is the measurement's next point (measurement.h), and the status line
// shows the measurement's text; a press that misses the ground plane (the views along X and Y see it edge on)
// takes no point and says so in the status line. The points taken and the line between them are drawn over
// the model (measurement_gl.h) until measuring ends. The selection, the height field and the help flag are
// left alone, and the left button's release keeps the status line; the other buttons clear it as before.
#pragma once

struct TkElement;

extern int reshapeWidth;  // the canvas width of the last reshape, pixels
extern int reshapeHeight; // its height

void onCanvasReshape(int width, int height, void* data);
void onCanvasRedraw(void* data);
void onCanvasButton(int button, int pressed, float x, float y, void* data);
void onCanvasMotion(int button, float x, float y, void* data);
// Arms a measurement (the status line then asks for the first point) or, while measuring, leaves it.
void toggleMeasuring();

// The valuator's callback, registered under the name "drvSetHeightFac": the selection's height factor. The
// changes of one drag are one step of the height history, closed by "drvHeightDone", the valuator's
// "VALUEDONE_CB" (its release). TK_DEFAULT.
int drvSetHeightFac(TkElement* element, double value);
int drvHeightDone(TkElement* element);
