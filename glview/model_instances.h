// model_instances.h - the model's solids drawn by instances: one small record per instance in a buffer of the
// OpenGL context, few draws for the whole model (instance_program.h builds each solid from its record, with
// the display lists' pixels). An instance holds a circle followed in the list by a quadrilateral, or else one
// primitive; a long run of instances that hold only circles, or only quadrilaterals, is drawn with that
// part of the mesh alone.
//
// A display list of a large model holds every vertex (its size per primitive: scene_gl.h) and takes long to
// compile; the records take 144 bytes each, are written at once, and a change to one primitive rewrites its
// record alone. The draw keeps the model list's order, primitive after primitive, as drawing them one by one does:
// where two faces lie at the same depth the earlier one stays. The selected primitive is drawn in its place
// with its faces pushed back (polygon offset 1, 1) and its unlit red edges drawn at once after them.
//
// The buffer belongs to the context current when it was built; in any other context (or for a model of
// another length) it is built afresh.
#pragma once

class Prm;

// One instance's record, as the program reads it: its circle's solid, then its quadrilateral's.
struct InstanceRecord {
    double centreRadius[3]; // the circle's centre x, y and radius
    float circleHeight;
    float circleKind;   // INSTANCE_CIRCLE_* of instance_program.h
    float circleRgb[3]; // the colour's bytes over 255
    float quadHeight;
    float quadKind; // INSTANCE_QUAD_*
    float quadRgb[3];
    float corners[8];  // the quadrilateral's base corners (x, y): a prism's bottom ring, or a flat one's own
    float normals[12]; // a prism's four side normals (x, y, z)
};
static_assert(sizeof(InstanceRecord) == 144, "the program's attribute offsets assume 144-byte records");

// Whether instanced drawing can be used in the current context (OpenGL 4.2, compatibility profile, and a
// program that compiles); the program is kept for the context's later calls.
bool modelInstancesSupported();
// Writes every primitive's record into a new buffer (the previous one is released); false without a model
// or when the current context cannot draw instances.
bool buildModelInstances();
// Rewrites the records of a and b (either may be null); false when the buffer does not fit the model (never
// built, another context, another length) and nothing was done.
bool updateModelInstances(const Prm* a, const Prm* b);
// Whether the buffer was built in the current context (a model of another length is the caller's to see).
bool modelInstancesCurrent();
// Draws the model from the buffer, the selected primitive with its red edges.
void drawModelInstances();
// Releases the buffer and the program (the context that made them must be current, if it still exists).
void releaseModelInstances();
