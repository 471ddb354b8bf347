// VglWindow.cpp - see VglWindow.h.
//
// Drawing the band: depth test, lighting and texturing off; a unit-square projection (gluOrtho2D(0, 1, 0, 1))
// and an identity model-view, both pushed; white lines with the XOR logic operation, depth writes off. XOR
// inverts what lies under the line, so the band is visible on any background. It goes to the back buffer,
// which the swap that ends the redraw shows; a single-buffered context has only its front buffer to draw in.
// Drawing into the front buffer of a double-buffered window would blank it on some drivers (Mesa).
#include "vgl/utils/VglWindow.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>

#include "vgl/VglNotifier.h"
#include "vgl/VglViewSurface.h"
#include "vgl/handlers/VglHandler.h"

namespace {

// Where the deprecation note says the class is declared.
constexpr const char* kDeclaredIn = "src/vgl/utils/window";
constexpr int kDeclaredAt = 19;

void beginXor() {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    glLogicOp(GL_XOR);
    glEnable(GL_COLOR_LOGIC_OP);
    glColor3f(1.0f, 1.0f, 1.0f);
    GLboolean doubleBuffered = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
    glDrawBuffer(doubleBuffered ? GL_BACK : GL_FRONT);
}

void endXor() {
    glPopAttrib();
    glFlush();
}

} // namespace

VglWindow::VglWindow(VglViewSurface* surface, VglHandler* owner) : canvas(surface), handler(owner) {}

VglWindow::~VglWindow() = default;

void VglWindow::SetAnimated(int) {
    std::printf("VGL: VglWindow::SetAnimated was deprecated (%s:%d).\n", kDeclaredIn, kDeclaredAt);
    std::fflush(stdout);
}

void VglWindow::PressPoint(float* px, float* py) const {
    const VglNotifier* hub = handler ? handler->GetNotifier() : nullptr;
    *px = hub ? hub->GetPressX() : x0;
    *py = hub ? hub->GetPressY() : y0;
}

void VglWindow::Begin(bool centre, float x, float y) {
    PressPoint(&x0, &y0);
    x1 = x;
    y1 = y;
    centered = centre;
    active = true;
    updated = false;
}

void VglWindow::End(float, float) {
    active = false;
}

void VglWindow::GetRect(float x, float y, float* rx0, float* rx1, float* ry0, float* ry1) {
    float px = 0.0f, py = 0.0f;
    PressPoint(&px, &py);
    *rx0 = centered ? 2.0f * px - x : px;
    *ry0 = centered ? 2.0f * py - y : py;
    *rx1 = x;
    *ry1 = y;
}

void VglWindow::Update(float x, float y) {
    GetRect(x, y, &x0, &x1, &y0, &y1);
    updated = true;
    if (canvas) canvas->PostRedraw();
}

void VglWindow::GetBox(float* bx0, float* by0, float* bx1, float* by1) const {
    *bx0 = x0;
    *by0 = y0;
    *bx1 = x1;
    *by1 = y1;
}

void VglWindow::Draw() {
    if (!active || !canvas) return;
    float box[4] = {x0, y0, x1, y1};
    canvas->DrawNow(DrawBand, box);
}

void VglWindow::DrawBand(void* data) {
    const float* box = static_cast<const float*>(data);
    glPushAttrib(GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_1D);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_TEXTURE_3D);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0, 1, 0, 1);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    beginXor();
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex2f(box[0], box[1]);
    glVertex2f(box[2], box[1]);
    glVertex2f(box[2], box[3]);
    glVertex2f(box[0], box[3]);
    glEnd();
    endXor();

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}
