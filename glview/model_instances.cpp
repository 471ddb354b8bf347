// model_instances.cpp - the model's solids drawn by instances (see model_instances.h).
#define GL_GLEXT_PROTOTYPES 1
#include "glview/model_instances.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "glview/instance_mesh.h"
#include "glview/instance_program.h"
#include "glview/prm_look_gl.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "model/quad_cut.h"
#include "model/quad_geometry.h"

namespace {

constexpr std::size_t kUploadRecords = 1 << 15; // records written to the buffer at a time
// Instances of one kind in a row: a shorter run of them is drawn with the whole mesh.
constexpr long kShortMeshRun = 64;

// The parts of the mesh a draw walks.
enum Part { WHOLE_MESH, CIRCLE_PART, QUAD_PART };

// Consecutive instances drawn with one call.
struct Run {
    long first, count;
    Part part;
};

GLuint program = 0, meshBuffer = 0, indexBuffer = 0, recordBuffer = 0, vertexArray = 0;
long primitiveCount = 0;     // primitives the records hold
std::vector<long> firstPrim; // each instance's first primitive: its place in the list
std::vector<Run> runs;       // every instance, in order
long selectedIndex = -1;     // the selected primitive's place in the list, -1: none
const Prm* selectedPrim = nullptr;
// The primitives drawn apart, by their place in the list (ascending): quadrilaterals whose base crosses
// itself, which their records leave out.
struct Apart {
    long index;
    const Prm* prim;
};
std::vector<Apart> apart;

void floatPointer(GLuint location, int size, std::size_t offset, GLsizei stride) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void instancePointer(GLuint location, int size, std::size_t offset) {
    floatPointer(location, size, offset, sizeof(InstanceRecord));
    glVertexAttribDivisor(location, 1);
}

// Doubles go to the program as pairs of unsigned 32-bit halves.
void integerPointer(GLuint location, int size, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribIPointer(location, size, GL_UNSIGNED_INT, sizeof(InstanceRecord),
                           reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}

// The vertex array: the mesh per vertex, the records per instance.
void makeVertexArray() {
    const InstanceMesh mesh = makeInstanceMesh();
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &meshBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, meshBuffer);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(MeshVertex), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer); // kept by the vertex array
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(GLushort), mesh.indices.data(),
                 GL_STATIC_DRAW);
    floatPointer(MESH_CIRCLE_VERTEX, 4, offsetof(MeshVertex, circle), sizeof(MeshVertex));
    floatPointer(MESH_QUAD_VERTEX, 4, offsetof(MeshVertex, quad), sizeof(MeshVertex));
    glEnableVertexAttribArray(MESH_RIM_DIRECTION);
    glVertexAttribIPointer(MESH_RIM_DIRECTION, 4, GL_UNSIGNED_INT, sizeof(MeshVertex),
                           reinterpret_cast<const void*>(offsetof(MeshVertex, direction)));
    glGenBuffers(1, &recordBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, recordBuffer);
    integerPointer(INSTANCE_CENTRE, 4, offsetof(InstanceRecord, centreRadius));
    integerPointer(INSTANCE_RADIUS, 2, offsetof(InstanceRecord, centreRadius) + 2 * sizeof(double));
    instancePointer(INSTANCE_CIRCLE_HEIGHT_KIND, 2, offsetof(InstanceRecord, circleHeight));
    instancePointer(INSTANCE_CIRCLE_RGB, 3, offsetof(InstanceRecord, circleRgb));
    instancePointer(INSTANCE_QUAD_HEIGHT_KIND, 2, offsetof(InstanceRecord, quadHeight));
    instancePointer(INSTANCE_QUAD_RGB, 3, offsetof(InstanceRecord, quadRgb));
    for (GLuint i = 0; i < 2; ++i)
        instancePointer(INSTANCE_CORNERS + i, 4, offsetof(InstanceRecord, corners) + 16 * i);
    for (GLuint i = 0; i < 3; ++i)
        instancePointer(INSTANCE_NORMALS + i, 4, offsetof(InstanceRecord, normals) + 16 * i);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// Whether the program and buffers are this context's (another context does not know their names).
bool madeHere() {
    return program != 0 && glIsProgram(program) && glIsBuffer(recordBuffer) && glIsVertexArray(vertexArray);
}

// Forgets the names without releasing them (they belong to a context that may be gone).
void forget() {
    program = meshBuffer = indexBuffer = recordBuffer = vertexArray = 0;
    primitiveCount = 0;
    firstPrim.clear();
    runs.clear();
    apart.clear();
    selectedIndex = -1;
    selectedPrim = nullptr;
}

bool prepareContext() {
    if (madeHere()) return true;
    forget();
    if (!instanceProgramSupported()) return false;
    program = buildInstanceProgram();
    if (program == 0) return false;
    makeVertexArray();
    return true;
}

void fillRgb(long color, float* rgb) {
    rgb[0] = static_cast<float>(((color >> 16) & 0xFF) / 255.0);
    rgb[1] = static_cast<float>(((color >> 8) & 0xFF) / 255.0);
    rgb[2] = static_cast<float>((color & 0xFF) / 255.0);
}

void fillCircle(const Circ& c, InstanceRecord& r) {
    r.centreRadius[0] = c.cx;
    r.centreRadius[1] = c.cy;
    r.centreRadius[2] = c.radius;
    r.circleHeight = static_cast<float>(c.height);
    r.circleKind = INSTANCE_CIRCLE_SOLID;
    fillRgb(c.color, r.circleRgb);
}

// Whether the quadrilateral's base crosses itself: its two triangles meet at a fifth point, which a record's
// four corners cannot hold, so it is drawn apart (as drawPrmGL draws it) in its place.
bool drawnApart(const Quad& q) {
    if (quadConvex(q.vtx)) return false;
    QuadCut cut;
    cutQuad(q.vtx, cut);
    return quadCutDiagonal(cut) < 0;
}

// Whether the mesh, which cuts each face of the record's corners along corners 1 and 3, must have them
// turned by one to cut a base that is not convex along the diagonal inside it, from corner 0 to 2.
bool turnedByOne(const Quad& q) {
    if (quadConvex(q.vtx)) return false; // any diagonal will do: keep the drawing of old
    QuadCut cut;
    cutQuad(q.vtx, cut);
    return quadCutDiagonal(cut) == 0;
}

void fillQuad(const Quad& q, InstanceRecord& r) {
    r.quadHeight = static_cast<float>(q.height);
    fillRgb(q.color, r.quadRgb);
    if (drawnApart(q)) {
        r.quadKind = INSTANCE_QUAD_NONE;
        return;
    }
    const int turn = turnedByOne(q) ? 1 : 0;
    if (q.height == 0.0) { // flat: its own corners, facing up
        r.quadKind = INSTANCE_QUAD_FLAT;
        for (int i = 0; i < 4; ++i) {
            r.corners[2 * i] = static_cast<float>(q.vtx[(i + turn) % 4][0]);
            r.corners[2 * i + 1] = static_cast<float>(q.vtx[(i + turn) % 4][1]);
        }
        return;
    }
    r.quadKind = INSTANCE_QUAD_PRISM;
    double prism[8][3], c[8][3];
    quadPrism(q, prism);
    // the rings turned by one keep their sense: the bottom 1 2 3 0, the top above them as 4 above 0 and 5
    // above 3 ask (7 4 5 6)
    static const int kept[8] = {0, 1, 2, 3, 4, 5, 6, 7}, turned[8] = {1, 2, 3, 0, 7, 4, 5, 6};
    const int* from = turn ? turned : kept;
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 3; ++k)
            c[i][k] = prism[from[i]][k];
    for (int i = 0; i < 4; ++i) {
        r.corners[2 * i] = static_cast<float>(c[i][0]);
        r.corners[2 * i + 1] = static_cast<float>(c[i][1]);
    }
    for (int side = 0; side < 4; ++side) {
        const int* face = QUAD_PRISM_FACES[side + 2];
        double n[3];
        quadNormal(c[face[0]], c[face[1]], c[face[2]], c[face[3]], n);
        for (int k = 0; k < 3; ++k)
            r.normals[3 * side + k] = static_cast<float>(n[k]);
    }
}

// The record of an instance holding circle and quad (either may be null).
void fillInstanceRecord(const Circ* circle, const Quad* quad, InstanceRecord& r) {
    r = InstanceRecord{};
    if (circle) fillCircle(*circle, r);
    if (quad) fillQuad(*quad, r);
}

// Whether the instance that starts at p also holds the primitive after it: a circle takes a quadrilateral.
bool takesNext(const Prm* p) {
    return p->kind == PRM_CIRCLE && p->next != modelHead && p->next->kind == PRM_QUAD;
}

long instanceCount() {
    return static_cast<long>(firstPrim.size());
}

long primitivesOf(long instance) {
    const long end = instance + 1 < instanceCount() ? firstPrim[instance + 1] : primitiveCount;
    return end - firstPrim[instance];
}

// The instance holding the primitive at that place in the list.
long instanceOf(long index) {
    const auto after = std::upper_bound(firstPrim.begin(), firstPrim.end(), index);
    return static_cast<long>(after - firstPrim.begin()) - 1;
}

// Adds instances to the runs, joined to the last run when they are drawn alike.
void addRun(long first, long count, Part part) {
    if (count == 0) return;
    if (!runs.empty() && runs.back().part == part)
        runs.back().count += count;
    else
        runs.push_back({first, count, part});
}

// Consecutive instances of one part: a long streak of them is drawn with that part of the mesh alone.
struct Streak {
    Part part;
    long first, count;
    void end() { addRun(first, count, count >= kShortMeshRun ? part : WHOLE_MESH); }
    void add(long instance, Part p) {
        if (count > 0 && p != part) {
            end();
            count = 0;
        }
        if (count++ == 0) {
            part = p;
            first = instance;
        }
    }
};

void notePrimitive(const Prm* p, long index) {
    if (p->selected && selectedIndex < 0) {
        selectedIndex = index;
        selectedPrim = p;
    }
    if (p->kind == PRM_QUAD && drawnApart(*static_cast<const Quad*>(p))) apart.push_back({index, p});
}

// Cuts the model list into instances and runs, and finds the selected primitive and those drawn apart.
void planInstances(long length) {
    firstPrim.clear();
    runs.clear();
    apart.clear();
    Streak streak{WHOLE_MESH, 0, 0};
    const Prm* p = modelHead;
    for (long i = 0; i < length; p = p->next, ++i) {
        const long instance = instanceCount();
        firstPrim.push_back(i);
        notePrimitive(p, i);
        Part part = p->kind == PRM_CIRCLE ? CIRCLE_PART : QUAD_PART;
        if (takesNext(p) && i + 1 < length) {
            p = p->next;
            notePrimitive(p, ++i);
            part = WHOLE_MESH;
        }
        streak.add(instance, part);
    }
    streak.end();
}

// The record of the instance whose primitives, count of them, start at p; returns the primitive after them.
const Prm* fillInstance(const Prm* p, long count, InstanceRecord& r) {
    const Prm* second = count == 2 ? p->next : nullptr;
    if (p->kind == PRM_CIRCLE)
        fillInstanceRecord(static_cast<const Circ*>(p), static_cast<const Quad*>(second), r);
    else
        fillInstanceRecord(nullptr, static_cast<const Quad*>(p), r);
    return second ? second->next : p->next;
}

// Writes the records of instances first, first + 1, ... (count of them, from primitive p on) into the buffer.
const Prm* uploadRecords(const Prm* p, long first, long count, std::vector<InstanceRecord>& scratch) {
    scratch.resize(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i)
        p = fillInstance(p, primitivesOf(first + i), scratch[static_cast<std::size_t>(i)]);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(InstanceRecord)),
                    static_cast<GLsizeiptr>(count * sizeof(InstanceRecord)), scratch.data());
    return p;
}

void drawPart(long first, long count, Part part) {
    if (count <= 0) return;
    const int corners = part == WHOLE_MESH    ? INSTANCE_MESH_VERTICES
                        : part == CIRCLE_PART ? INSTANCE_CIRCLE_CORNERS
                                              : INSTANCE_QUAD_CORNERS;
    const std::size_t start = part == QUAD_PART ? INSTANCE_CIRCLE_CORNERS * sizeof(GLushort) : 0;
    glDrawElementsInstancedBaseInstance(GL_TRIANGLES, corners, GL_UNSIGNED_SHORT,
                                        reinterpret_cast<const void*>(start), static_cast<GLsizei>(count),
                                        static_cast<GLuint>(first));
}

// Instances from .. to - 1, run by run.
void drawInstances(long from, long to) {
    for (const Run& r : runs) {
        const long a = std::max(from, r.first), b = std::min(to, r.first + r.count);
        if (a < b) drawPart(a, b - a, r.part);
    }
}

void beginInstances() {
    glUseProgram(program);
    glEnable(GL_VERTEX_PROGRAM_TWO_SIDE);
    glBindVertexArray(vertexArray);
}

void endInstances() {
    glBindVertexArray(0);
    glDisable(GL_VERTEX_PROGRAM_TWO_SIDE);
    glUseProgram(0);
}

void rewriteRecord(const Prm* p) {
    const long i = modelIndexOf(p);
    if (i < 0) return;
    const long instance = instanceOf(i);
    InstanceRecord r;
    fillInstance(firstPrim[instance] == i ? p : p->prev, primitivesOf(instance), r);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(instance * sizeof(InstanceRecord)), sizeof r, &r);
    if (p->selected) {
        selectedIndex = i;
        selectedPrim = p;
    } else if (selectedIndex == i) {
        selectedIndex = -1;
        selectedPrim = nullptr;
    }
}

} // namespace

bool modelInstancesSupported() {
    return prepareContext();
}

bool buildModelInstances() {
    if (!modelHead || !prepareContext()) return false;
    selectedIndex = -1;
    selectedPrim = nullptr;
    primitiveCount = modelLength();
    planInstances(primitiveCount);
    const long instances = instanceCount();
    glBindBuffer(GL_ARRAY_BUFFER, recordBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances * sizeof(InstanceRecord)), nullptr,
                 GL_STATIC_DRAW);
    std::vector<InstanceRecord> scratch;
    const Prm* p = modelHead;
    for (long first = 0; first < instances; first += static_cast<long>(kUploadRecords)) {
        const long count = std::min(instances - first, static_cast<long>(kUploadRecords));
        p = uploadRecords(p, first, count, scratch);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

bool updateModelInstances(const Prm* a, const Prm* b) {
    if (!modelInstancesCurrent() || modelLength() != primitiveCount) return false;
    glBindBuffer(GL_ARRAY_BUFFER, recordBuffer);
    if (a) rewriteRecord(a);
    if (b && b != a) rewriteRecord(b);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

bool modelInstancesCurrent() {
    return madeHere() && primitiveCount > 0;
}

namespace {

// The selected primitive, drawn from the records in its place (instance s) with its faces pushed back and
// its red edges after them.
void drawSelectedInstance(long s) {
    const bool circleSelected = selectedPrim->kind == PRM_CIRCLE;
    const bool pair = primitivesOf(s) == 2;
    if (pair && !circleSelected) drawPart(s, 1, CIRCLE_PART); // the circle before the selected quadrilateral
    glEnable(GL_POLYGON_OFFSET_FILL); // the selected faces slightly behind their own edges
    glPolygonOffset(1.0f, 1.0f);
    drawPart(s, 1, circleSelected ? CIRCLE_PART : QUAD_PART);
    glDisable(GL_POLYGON_OFFSET_FILL);
    endInstances();
    drawEdgesInRed(*selectedPrim);
    beginInstances();
    if (pair && circleSelected) drawPart(s, 1, QUAD_PART); // the quadrilateral after the selected circle
}

} // namespace

// The instances in order, stopping at each primitive drawn apart and at the selected one: the instances
// before it, then it (after the circle its instance may also hold).
void drawModelInstances() {
    std::vector<Apart> stops = apart; // null: the selected primitive, drawn from its record
    const bool selection = selectedIndex >= 0 && selectedIndex < primitiveCount;
    const auto place = std::lower_bound(stops.begin(), stops.end(), selectedIndex,
                                        [](const Apart& a, long i) { return a.index < i; });
    if (selection && (place == stops.end() || place->index != selectedIndex))
        stops.insert(place, {selectedIndex, nullptr});
    beginInstances();
    long next = 0; // the first instance not drawn yet
    for (const Apart& stop : stops) {
        const long t = instanceOf(stop.index);
        if (stop.prim) {
            drawInstances(next, t + 1); // its record draws the circle before it, if any, and nothing of it
            endInstances();
            drawPrmGL(*stop.prim);
            beginInstances();
        } else {
            drawInstances(next, t);
            drawSelectedInstance(t);
        }
        next = t + 1;
    }
    drawInstances(next, instanceCount());
    endInstances();
}

void releaseModelInstances() {
    if (madeHere()) {
        glDeleteBuffers(1, &recordBuffer);
        glDeleteBuffers(1, &meshBuffer);
        glDeleteBuffers(1, &indexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteProgram(program);
    }
    forget();
}
