// measurement_gl.cpp - the measurement drawn over the model (see measurement_gl.h).
#include "glview/measurement_gl.h"

#include <GL/gl.h>

#include "glview/measurement.h"

void drawMeasurementGL(const Measurement& m) {
    const int count = m.PointCount();
    if (count == 0) return;
    // Every state changed below needs its group in this mask, or glPopAttrib would leave it
    // altered for later drawing.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glColor3f(1.0f, 0.5f, 0.0f);
    if (count == 2) {
        glLineWidth(2.0f);
        glBegin(GL_LINES);
        glVertex3d(m.PointX(0), m.PointY(0), 0.0);
        glVertex3d(m.PointX(1), m.PointY(1), 0.0);
        glEnd();
    }
    glPointSize(8.0f);
    glBegin(GL_POINTS);
    // Bounded by count, not 2: after a third click starts a new measurement, slot 1 still holds
    // the previous second point.
    for (int i = 0; i < count; ++i)
        glVertex3d(m.PointX(i), m.PointY(i), 0.0);
    glEnd();
    glPopAttrib();
}
