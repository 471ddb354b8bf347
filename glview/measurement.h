// measurement.h - measuring on the base plane z = 0: two points give their distance.
//
// Armed, a measurement takes ground points one at a time (world units, from the picking's unprojection). The
// first point waits for a second; the second completes the measurement and gives its text; the next point
// starts a new measurement. Leaving forgets a first point. Every text is for the status line and stays valid
// until the next call on the same measurement (the toolkit keeps the address):
//   armed, no point yet    " Distancia: clique o primeiro ponto "
//   after a first point    " Distancia: clique o segundo ponto "
//   after a second point   " Distancia: D (dx DX, dy DY) ", each with two decimals; dx and dy run from the
//                          first point to the second (second minus first), D = sqrt(dx^2 + dy^2)
//   a click off the ground " Distancia: nao ha chao (z = 0) sob o cursor nesta vista; nenhum ponto marcado "
//                          (the views along X and Y, which see the ground edge on): no point taken
// The points taken are kept for the view to draw (drawMeasurementGL, measurement_gl.h): the first point alone,
// then both after the second, until the next point starts again; none once it is left.
// No OpenGL and no toolkit: the canvas callbacks feed it.
#pragma once

class Measurement {
public:
    void Arm();   // no point yet
    void Leave(); // not measuring; a first point is forgotten
    bool IsArmed() const { return armed; }
    const char* Prompt() const;   // the text while no point is taken yet
    const char* NoGround() const; // the text for a click that reaches no ground point
    // Takes a ground point and returns the text that says what happened.
    const char* AddPoint(double x, double y);
    // The points to draw: 0 (none taken, or not measuring), 1 (a first point) or 2 (a completed measurement);
    // point i's ground coordinates, i < PointCount().
    int PointCount() const { return taken; }
    double PointX(int i) const { return points[i][0]; }
    double PointY(int i) const { return points[i][1]; }

private:
    bool armed = false;
    int taken = 0;                                  // points of the current measurement: 0, 1 or 2
    double points[2][2] = {{0.0, 0.0}, {0.0, 0.0}}; // x, y
    char text[160] = "";
};
