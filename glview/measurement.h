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
// No OpenGL and no toolkit: the canvas callbacks feed it.
#pragma once

class Measurement {
public:
    void Arm();   // no point yet
    void Leave(); // not measuring; a first point is forgotten
    bool IsArmed() const { return armed; }
    const char* Prompt() const; // the text while no point is taken yet
    // Takes a ground point and returns the text that says what happened.
    const char* AddPoint(double x, double y);

private:
    bool armed = false;
    bool haveFirst = false;
    double firstX = 0.0, firstY = 0.0;
    char text[160] = "";
};
