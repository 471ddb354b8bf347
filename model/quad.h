// quad.h - the quadrilateral primitive: four corners in the plane z = 0, extruded into a prism by its height.
//
// A new quadrilateral is the unit square (0, 0), (1, 0), (1, 1), (0, 1). The corners are the control points
// 0 to 3; side i runs from corner i to corner (i + 1) mod 4. The corners may run either way round and the
// outline need not be convex (it may even cross itself). An index other than 0 to 3 makes an operation do
// nothing. The text form is four lines "x y", corners 0 to 3.
#pragma once

#include "model/prm.h"

class TextScanner;

class Quad : public Prm {
public:
    explicit Quad(bool atFront); // links the new quadrilateral at the front or the back of the model list

    // Text form: four pairs. All four reads are attempted; the corners change only when all eight numbers
    // are read and finite. The result is the conversion count of the last read ("%lg %lg": 2 when complete),
    // or that of the first read that fell short, so 2 always means a complete read.
    int readGeom(FILE* stream) override;
    int writeGeom(FILE* stream) const override; // four lines "%g %g\n": the last fprintf's result
    // readGeom in two steps, for a reader that applies the geometry later: the eight numbers (corner by
    // corner, x then y) read from the scanner (readGeom's result, 2 when complete), then taken.
    static int scanGeom(TextScanner& in, double v[8]);
    void setGeom(const double v[8]);

    int numVertices() const override { return 4; }
    void setVertex(int index, double x, double y) override;
    void getVertex(int index, double& x, double& y) const override; // outputs untouched for a bad index
    void setStartPoint(double x, double y) override; // corner 0 := (x, y), with corners 1 and 3 aligned
    void setEndPoint(double x, double y) override;   // corner 2 := (x, y), with corners 1 and 3 aligned

    int isInside(double x,
                 double y) const override; // crossing number of the ray towards +x (quad_inside.cpp)
    int pickVertex(double x, double y, double tol, int& index) const override;
    int pickSide(double x, double y, double tol, int& index) const override; // clipping test (quad_pick.cpp)

    void translate(double dx, double dy) override;
    void translateVertex(int index, double dx, double dy) override;
    void translateSide(int index, double dx, double dy) override; // moves corners index and index + 1
    void getBox(double& xmin, double& xmax, double& ymin, double& ymax) const override;

    void drawOutline2D() const override;
    void drawFilled2D() const override;
    void drawSolidGL() const override;
    void drawEdgesGL() const override;
    void drawSolidZbuffer() const override;

    double vtx[4][2]; // corners 0 to 3: vtx[i][0] = x, vtx[i][1] = y
};
