// canvas_callbacks.cpp - the view canvas's reshape, redraw and mouse callbacks (see canvas_callbacks.h).
#include "glview/canvas_callbacks.h"
#include "vgl/VglKeys.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "glview/axes_triad.h"
#include "glview/height_edits.h"
#include "glview/help_overlay.h"
#include "glview/measurement.h"
#include "glview/measurement_gl.h"
#include "glview/picking.h"
#include "glview/scene_gl.h"
#include "glview/software_scene.h"
#include "glview/view_elements.h"
#include "model/model_list.h"
#include "toolkit/tk_text.h"
#include "toolkit/toolkit.h"
#include "vgl/vgl_api.h"

TkElement* statusLabel = nullptr;
TkElement* glCanvasElement = nullptr;
TkElement* heightText = nullptr;
VglCanvas* viewCanvas = nullptr;

const char* const statusBlank = " ";
const char* const statusHelp =
    N_(" Os comandos abaixo podem ser acionados de acordo com as teclas indicadas. ");
const char* const statusModelRead = N_(" Use o mouse para manipular o modelo na tela. ");

int reshapeWidth = 0;
int reshapeHeight = 0;

namespace {

constexpr int kGlyphLists = 256;
constexpr int kGlyphs = 255; // character codes 0 .. 254

char heightValue[32];    // the height field's "VALUE"
Measurement measurement; // the 'm' key's
char notice[8192];       // the status line's notice: room for a whole path and a reason

// True while the status line still shows the last notice.
bool noticeShown() {
    const char* shown = tkGetAttribute(statusLabel, "TITLE");
    return notice[0] != '\0' && shown && std::strcmp(shown, notice) == 0;
}

// A left press while measuring: the ground point under it is the measurement's next point.
void measureAt(float x, float y) {
    double gx = 0, gy = 0;
    if (!groundPointAtCanvasPoint(x, y, reshapeWidth, reshapeHeight, gx, gy)) { // the ground seen edge on
        tkSetAttribute(statusLabel, "TITLE", measurement.NoGround());
        return;
    }
    tkSetAttribute(statusLabel, "TITLE", measurement.AddPoint(gx, gy));
    vgl_post_redraw(viewCanvas); // the point, and the line after a second one
}

// A new block of glyph lists from the canvas's font; the previous block is released first.
void buildGlyphLists() {
    if (!tkGetAttribute(glCanvasElement, "WID")) return; // no native window yet
    if (fontListBase != 0) glDeleteLists(fontListBase, kGlyphLists);
    fontListBase = glGenLists(kGlyphLists);
    if (fontListBase == 0) return;
    tkGLUseFont(glCanvasElement, 0, kGlyphs, fontListBase);
}

} // namespace

void onCanvasReshape(int width, int height, void*) {
    tkGLMakeCurrent(glCanvasElement);
    reshapeWidth = width;
    reshapeHeight = height;
    setUpSceneGL();
    buildGlyphLists();
}

void onCanvasRedraw(void*) {
    if (helpOverlayWanted()) {
        drawHelpOverlay();
        if (!noticeShown()) tkSetAttribute(statusLabel, "TITLE", tkText(statusHelp));
        return;
    }
    drawModelScene(tkDrawingThreads()); // more threads only beside idle processors
    if (!inSelectionPass()) drawMeasurementGL(measurement);
    drawAxesTriad(fontListBase);
    if (const char* fault = takeModelDrawingFault()) {
        showStatusNotice(tkText(fault));
        if (!modelHead) vgl_post_redraw(viewCanvas); // the model given up: the key list in its place
    }
}

void showStatusNotice(const char* text) {
    std::snprintf(notice, sizeof notice, " %s ", text);
    tkSetAttribute(statusLabel, "TITLE", notice);
}

void toggleMeasuring() {
    if (measurement.IsArmed()) {
        measurement.Leave();
        vgl_post_redraw(viewCanvas); // without its points
        return;
    }
    measurement.Arm();
    tkSetAttribute(statusLabel, "TITLE", measurement.Prompt());
}

void onCanvasButton(int button, int pressed, float x, float y, void*) {
    if (noteSceneButton(pressed == 1)) vgl_post_redraw(viewCanvas); // the full frame after coarse ones
    const bool leftPress = button == VGL_BUTTON_LEFT && pressed == 1;
    if (!leftPress) {
        if (button == VGL_BUTTON_LEFT && measurement.IsArmed())
            return; // the measured text stays after the release
        tkSetAttribute(statusLabel, "TITLE", statusBlank);
        return;
    }
    tkGLMakeCurrent(glCanvasElement); // the matrices of the last redraw are this context's
    if (measurement.IsArmed()) {
        measureAt(x, y);
        return;
    }
    if (!pickAtCanvasPoint(x, y, reshapeWidth, reshapeHeight)) return;
    std::snprintf(heightValue, sizeof heightValue, "%.2f", selectedHeightRatio());
    tkSetAttribute(heightText, "VALUE", heightValue);
    helpShown = 0;
}

void onCanvasMotion(int, float, float, void*) {}

int drvSetHeightFac(TkElement*, double value) {
    beginHeightGesture(); // the drag's first change, or one of its others
    setSelectedHeight(value, viewCanvas);
    return TK_DEFAULT;
}

int drvHeightDone(TkElement*) {
    endHeightGesture();
    return TK_DEFAULT;
}
