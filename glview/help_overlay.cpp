// help_overlay.cpp - the help overlay's texts and drawing (see help_overlay.h).
#include "glview/help_overlay.h"

#include <GL/gl.h>

#include <cstring>

unsigned fontListBase = 0;

const char* const helpKeys[HELP_LINES] = {
    "Tecle:",           "H (de Help)",           "Ctrl+Q (de Quit)",   "Ctrl+I (de Info)",
    "Ctrl+O (de Open)", "Ctrl+S (de Snap shot)", "R (de Reset view)",  "F (de Fit)",
    "P (de Perspec.)",  "O (de Ortogr.)",        "X (de Proj. X)",     "Y (de Proj. Y)",
    "Z (de Proj. Z)",   "Ctrl+M (de Manip.)",    "Ctrl+N (de Naveg.)", "Ctrl+Z (de Zoom)",
};

const char* const helpActions[HELP_LINES] = {
    " ",
    "==> Exibe este help",
    "==> Sai do programa",
    "==> Informacoes sobre o programa",
    "==> Abre modelo de arquivo",
    "==> Desenha o modelo usando CD",
    "==> Inicializa projecao",
    "==> Ajusta modelo na janela",
    "==> Projecao conica",
    "==> Projecao cilindrica",
    "==> Projecao ortografica no plano X",
    "==> Projecao ortografica no plano Y",
    "==> Projecao ortografica no plano Z",
    "==> Mouse manipula modelo",
    "==> Mouse controla navegacao",
    "==> Mouse controla zoom",
};

const double helpRowY[HELP_LINES] = {9, 8, 7.5, 7, 6.5, 6, 5, 4.5, 4, 3.5, 3, 2.5, 2, 1, 0.5, 0};

const char* const helpMoreKeys[HELP_MORE_LINES] = {
    "M       ==> Mede no chao",  "E       ==> Eixos X, Y, Z", "Ctrl+G  ==> Salva o modelo",
    "u       ==> Desfaz altura", "U       ==> Refaz altura",
};

const double helpMoreRowY[HELP_MORE_LINES] = {2, 1.5, 1, 0.5, 0};

namespace {

constexpr double kKeyColumnX = 0.5, kActionColumnX = 4.0, kMoreColumnX = 7.3;

void drawText(double x, double y, const char* text) {
    glRasterPos2d(x, y);
    glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
}

void drawColumn(double x, const char* const texts[], const double rows[], int count) {
    for (int i = 0; i < count; ++i)
        drawText(x, rows[i], texts[i]);
}

} // namespace

void drawHelpOverlay() {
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
