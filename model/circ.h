// circ.h - the circle primitive: a disc in the plane z = 0, extruded into a cylinder by its height.
//
// A new circle is centred at (0, 0) with radius 1. Its four control points run anticlockwise from the right:
// 0 = (cx + radius, cy), 1 = (cx, cy + radius), 2 = (cx - radius, cy), 3 = (cx, cy - radius). Its text form
// is "centre-x centre-y radius". Operations a circle has no use for (sides, the index of setVertex) are
// accepted and do nothing.
#pragma once

#include "model/prm.h"

class TextScanner;

class Circ : public Prm {
public:
    explicit Circ(bool atFront); // links the new circle at the front or the back of the model list

    // Text form: three numbers. readGeom changes the circle only when all three are read and finite and the
    // radius is not negative; a negative radius gives 2, as if it had not read.
    int readGeom(FILE* stream) override;        // "%lg %lg %lg": the conversion count (EOF at end of stream)
    int writeGeom(FILE* stream) const override; // "%g %g %g\n": fprintf's result
    // readGeom in two steps, for a reader that applies the geometry later: the three numbers read from the
    // scanner (readGeom's result, 3 when the circle may take them), then taken.
    static int scanGeom(TextScanner& in, double v[3]);
    void setGeom(const double v[3]);

    int numVertices() const override { return 4; }
    void setVertex(int index, double x, double y) override;         // radius := distance to (x, y)
    void getVertex(int index, double& x, double& y) const override; // control point 0 for every index
    void setStartPoint(double x, double y) override;                // centre := (x, y)
    void setEndPoint(double x, double y) override;                  // radius := distance to (x, y)

    int isInside(double x, double y) const override; // the rim counts as inside
    int pickVertex(double x, double y, double tol, int& index) const override;
    int pickSide(double x, double y, double tol, int& index) const override; // always 0: no sides

    void translate(double dx, double dy) override;
    // Moves control point index along its own axis; the radius follows unless it would drop below 0.001.
    void translateVertex(int index, double dx, double dy) override;
    void translateSide(int index, double dx, double dy) override; // does nothing
    void getBox(double& xmin, double& xmax, double& ymin, double& ymax) const override;

    void drawOutline2D() const override;
    void drawFilled2D() const override;
    void drawSolidGL() const override;
    void drawEdgesGL() const override;
    void drawSolidZbuffer() const override;

    double cx;     // centre x
    double cy;     // centre y
    double radius; // radius
};
