// measurement_gl.h - the measurement's points and the line between them, drawn over the model.
//
// Each point taken is a dot of 8 pixels on the ground (z = 0) and a completed measurement joins its two with a
// line 2 pixels wide, both orange (1, 0.5, 0: no model colour) and unlit, with the depth test off, so that
// they show over whatever stands in front of the ground. Drawn with the camera's matrices current, after the
// model; nothing for a measurement without points. The OpenGL state is as it was afterwards.
#pragma once

class Measurement;

void drawMeasurementGL(const Measurement& measurement);
