// help_overlay.cpp - the help overlay's texts and drawing (see help_overlay.h).
#include "glview/help_overlay.h"

#include <GL/gl.h>

#include <cstring>

#include "toolkit/tk_text.h"

// Paints a whole-window page of text from three tables that share a row index: a key, its action
// and the row's height. drawHelpOverlay clears the frame, loads its own projection and draws the
// two columns, each string as one display list call per byte. The glyph lists come from
// onCanvasReshape through fontListBase, so the page stays plain black until that has built them.
unsigned fontListBase = 0;

const char* const helpKeys[HELP_LINES] = {
    N_("Tecle:"),           N_("H (de Help)"),           N_("Ctrl+Q (de Quit)"),   N_("Ctrl+I (de Info)"),
    N_("Ctrl+O (de Open)"), N_("Ctrl+S (de Snap shot)"), N_("R (de Reset view)"),  N_("F (de Fit)"),
    N_("P (de Perspec.)"),  N_("O (de Ortogr.)"),        N_("X (de Proj. X)"),     N_("Y (de Proj. Y)"),
    N_("Z (de Proj. Z)"),   N_("Ctrl+M (de Manip.)"),    N_("Ctrl+N (de Naveg.)"), N_("Ctrl+Z (de Zoom)"),
};

const char* const helpActions[HELP_LINES] = {
    " ",
    N_("==> Exibe este help"),
    N_("==> Sai do programa"),
    N_("==> Informacoes sobre o programa"),
    N_("==> Abre modelo de arquivo"),
    N_("==> Desenha o modelo usando CD"),
    N_("==> Inicializa projecao"),
    N_("==> Ajusta modelo na janela"),
    N_("==> Projecao conica"),
    N_("==> Projecao cilindrica"),
    N_("==> Projecao ortografica no plano X"),
    N_("==> Projecao ortografica no plano Y"),
    N_("==> Projecao ortografica no plano Z"),
    N_("==> Mouse manipula modelo"),
    N_("==> Mouse controla navegacao"),
    N_("==> Mouse controla zoom"),
};

// Rows lie 0.5 apart; the gaps of 1 set off the heading, the general commands, the view keys from
// R to Z and the three mouse modes.
const double helpRowY[HELP_LINES] = {9, 8, 7.5, 7, 6.5, 6, 5, 4.5, 4, 3.5, 3, 2.5, 2, 1, 0.5, 0};

const char* const helpMoreKeys[HELP_MORE_LINES] = {
    N_("M       ==> Mede no chao"),  N_("E       ==> Eixos X, Y, Z"), N_("Ctrl+G  ==> Salva o modelo"),
    N_("u       ==> Desfaz altura"), N_("U       ==> Refaz altura"),
};

const double helpMoreRowY[HELP_MORE_LINES] = {2, 1.5, 1, 0.5, 0};

namespace {

constexpr double kKeyColumnX = 0.5, kActionColumnX = 4.0, kMoreColumnX = 7.3;

void drawText(double x, double y, const char* text) {
    glRasterPos2d(x, y);
    const char* shown = tkText(text);
    glCallLists(static_cast<GLsizei>(std::strlen(shown)), GL_UNSIGNED_BYTE, shown);
}

void drawColumn(double x, const char* const texts[], const double rows[], int count) {
    for (int i = 0; i < count; ++i)
        drawText(x, rows[i], texts[i]);
}

// The matrices current before the overlay (the camera's), put back after it: whatever reads them after the
// redraw (the snapshot's camera, a pick) reads the model's view, as it would without the overlay. Kept in
// arrays, not on OpenGL's matrix stacks, whose room a selection pass may already have taken.
struct CameraMatrices {
    GLint mode = GL_MODELVIEW;
    GLdouble projection[16], modelview[16];
    CameraMatrices() {
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    }
    ~CameraMatrices() {
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(projection);
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(modelview);
        glMatrixMode(static_cast<GLenum>(mode));
    }
};

} // namespace

void drawHelpOverlay() {
    const CameraMatrices camera;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 10.0, -0.5, 10.0, 0.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glColor3d(0.0, 1.0, 0.0);
    if (fontListBase != 0) { // without glyph lists, list numbers from 0 could name other lists
        glListBase(fontListBase);
        drawColumn(kKeyColumnX, helpKeys, helpRowY, HELP_LINES);
        drawColumn(kActionColumnX, helpActions, helpRowY, HELP_LINES);
        drawColumn(kMoreColumnX, helpMoreKeys, helpMoreRowY, HELP_MORE_LINES);
    }
    glEnable(GL_LIGHTING);
}
