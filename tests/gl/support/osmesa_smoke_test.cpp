// The off-screen context really draws: a cleared colour and a filled quad reach the pixels.
#include "gl/support/osmesa_context.h"

#include <GL/gl.h>

TEST_F(GlTest, ClearAndQuadReachThePixels) {
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1.0f, 0.0f, 0.0f);
    glBegin(GL_QUADS); // left half of the viewport
    glVertex2f(-1.0f, -1.0f);
    glVertex2f(0.0f, -1.0f);
    glVertex2f(0.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    EXPECT_EQ(gl.Pixel(10, 10), 0xFF0000u);
    EXPECT_EQ(gl.Pixel(50, 10), 0x0000FFu);
}
