// prm.h - the abstract primitive of a model: a planar base in the plane z = 0, extruded along +z by its own
// height and painted in its own colour.
//
// Every primitive belongs to the one model list (model_list.h): the constructor links it in, at the front or
// at the back, and the destructor unlinks it. The reader, the OpenGL view and the software renderer work on
// primitives only through the virtual operations below, declared in their fixed slot order. The two kinds are
// Circ (circ.h) and Quad (quad.h).
#pragma once

#include <cstddef>
#include <cstdio>

// Primitive kinds: Prm::kind and the model file's "CREATE" codes.
constexpr int PRM_QUAD = 1;
constexpr int PRM_CIRCLE = 2;

class Prm {
public:
    // Slot 0: unlinks the primitive from the model list.
    virtual ~Prm();

    // Text form
    virtual int readGeom(FILE* stream) = 0;        // reads the geometry; the count of the last conversion
    virtual int writeGeom(FILE* stream) const = 0; // writes the geometry; the result of the last write

    // Control points
    virtual int numVertices() const = 0;                               // number of control points (4)
    virtual void setVertex(int index, double x, double y) = 0;         // places control point index
    virtual void getVertex(int index, double& x, double& y) const = 0; // reads control point index
    virtual void setStartPoint(double x, double y) = 0;                // first point of a two-point layout
    virtual void setEndPoint(double x, double y) = 0;                  // second point of a two-point layout

    // Queries in the plane
    virtual int isInside(double x, double y) const = 0; // 1 when (x, y) lies on the base, else 0
    // 1 and the index of a control point within the square of half-side tol around (x, y), else 0
    virtual int pickVertex(double x, double y, double tol, int& index) const = 0;
    // 1 and the index of a side crossing the square of half-side tol around (x, y), else 0
    virtual int pickSide(double x, double y, double tol, int& index) const = 0;

    // Editing
    virtual void translate(double dx, double dy) = 0;                  // moves the whole base
    virtual void translateVertex(int index, double dx, double dy) = 0; // moves one control point
    virtual void translateSide(int index, double dx, double dy) = 0;   // moves one side
    virtual void getBox(double& xmin, double& xmax, double& ymin, double& ymax) const = 0; // base's bounds

    // Drawing
    virtual void drawOutline2D() const = 0;    // outline with control point marks on the active 2D canvas
    virtual void drawFilled2D() const = 0;     // filled base on the active 2D canvas
    virtual void drawSolidGL() const = 0;      // extruded solid with normals, in the current OpenGL colour
    virtual void drawEdgesGL() const = 0;      // edges and corner points of the solid in OpenGL
    virtual void drawSolidZbuffer() const = 0; // shaded faces into the software Z-buffer

    Prm(const Prm&) = delete;
    Prm& operator=(const Prm&) = delete;

    // Primitives live in the primitive pool (prm_pool.h), which aligns them to 8 bytes.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    Prm* next;     // next primitive of the circular list, towards the back
    Prm* prev;     // previous primitive, towards the front
    int kind;      // PRM_QUAD or PRM_CIRCLE
    int selected;  // 1 on the primitive picked last, else 0
    long color;    // packed 0x00RRGGBB
    double height; // extrusion height: base at z = 0, top face at z = height

protected:
    // Sets colour 0, height 0, not selected, and links the new primitive at the front or the back of the
    // list.
    Prm(int kind, bool atFront);
};
