// model_instances.cpp - the model's solids drawn by instances (see model_instances.h).
#define GL_GLEXT_PROTOTYPES 1
#include "glview/model_instances.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <cstddef>
#include <vector>

#include "glview/instance_mesh.h"
#include "glview/instance_program.h"
#include "glview/scene_gl.h"
#include "model/circ.h"
#include "model/model_list.h"
#include "model/quad.h"
#include "model/quad_geometry.h"

namespace {

constexpr std::size_t kUploadRecords = 1 << 15; // records written to the buffer at a time

GLuint program = 0, meshBuffer = 0, indexBuffer = 0, recordBuffer = 0, vertexArray = 0;
long recordCount = 0;    // primitives in the buffer
long selectedIndex = -1; // the selected primitive's place in the list, -1: none
const Prm* selectedPrim = nullptr;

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
    instancePointer(INSTANCE_HEIGHT_KIND, 2, offsetof(InstanceRecord, height));
    instancePointer(INSTANCE_RGB, 3, offsetof(InstanceRecord, rgb));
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
    recordCount = 0;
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

void fillCircle(const Circ& c, InstanceRecord& r) {
    r.centreRadius[0] = c.cx;
    r.centreRadius[1] = c.cy;
    r.centreRadius[2] = c.radius;
    r.kind = INSTANCE_KIND_CIRCLE;
}

void fillQuad(const Quad& q, InstanceRecord& r) {
    if (q.height == 0.0) { // flat: its own corners, facing up
        r.kind = INSTANCE_KIND_FLAT_QUAD;
        for (int i = 0; i < 4; ++i) {
            r.corners[2 * i] = static_cast<float>(q.vtx[i][0]);
            r.corners[2 * i + 1] = static_cast<float>(q.vtx[i][1]);
        }
        return;
    }
    r.kind = INSTANCE_KIND_PRISM;
    double c[8][3];
    quadPrism(q, c);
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

// Writes the records of primitives first, first + 1, ... (count of them, from p on) into the buffer.
Prm* uploadRecords(Prm* p, long first, long count, std::vector<InstanceRecord>& scratch) {
    scratch.resize(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i, p = p->next) {
        fillInstanceRecord(*p, scratch[static_cast<std::size_t>(i)]);
        if (p->selected && selectedIndex < 0) {
            selectedIndex = first + i;
            selectedPrim = p;
        }
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(InstanceRecord)),
                    static_cast<GLsizeiptr>(count * sizeof(InstanceRecord)), scratch.data());
    return p;
}

void drawRange(long first, long count) {
    if (count > 0)
        glDrawElementsInstancedBaseInstance(GL_TRIANGLES, INSTANCE_MESH_VERTICES, GL_UNSIGNED_SHORT, nullptr,
                                            static_cast<GLsizei>(count), static_cast<GLuint>(first));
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
    InstanceRecord r;
    fillInstanceRecord(*p, r);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(i * sizeof(InstanceRecord)), sizeof r, &r);
    if (p->selected) {
        selectedIndex = i;
        selectedPrim = p;
    } else if (selectedIndex == i) {
        selectedIndex = -1;
        selectedPrim = nullptr;
    }
}

} // namespace

void fillInstanceRecord(const Prm& p, InstanceRecord& r) {
    r = InstanceRecord{};
    r.height = static_cast<float>(p.height);
    r.rgb[0] = static_cast<float>(((p.color >> 16) & 0xFF) / 255.0);
    r.rgb[1] = static_cast<float>(((p.color >> 8) & 0xFF) / 255.0);
    r.rgb[2] = static_cast<float>((p.color & 0xFF) / 255.0);
    if (p.kind == PRM_CIRCLE)
        fillCircle(static_cast<const Circ&>(p), r);
    else
        fillQuad(static_cast<const Quad&>(p), r);
}

bool modelInstancesSupported() {
    return prepareContext();
}

bool buildModelInstances() {
    if (!modelHead || !prepareContext()) return false;
    const long length = modelLength();
    selectedIndex = -1;
    selectedPrim = nullptr;
    glBindBuffer(GL_ARRAY_BUFFER, recordBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(length * sizeof(InstanceRecord)), nullptr,
                 GL_STATIC_DRAW);
    std::vector<InstanceRecord> scratch;
    Prm* p = modelHead;
    for (long first = 0; first < length; first += static_cast<long>(kUploadRecords)) {
        const long count =
            length - first < static_cast<long>(kUploadRecords) ? length - first : kUploadRecords;
        p = uploadRecords(p, first, count, scratch);
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    recordCount = length;
    return true;
}

bool updateModelInstances(const Prm* a, const Prm* b) {
    if (!modelInstancesCurrent() || modelLength() != recordCount) return false;
    glBindBuffer(GL_ARRAY_BUFFER, recordBuffer);
    if (a) rewriteRecord(a);
    if (b && b != a) rewriteRecord(b);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return true;
}

bool modelInstancesCurrent() {
    return madeHere() && recordCount > 0;
}

void drawModelInstances() {
    beginInstances();
    if (selectedIndex < 0 || selectedIndex >= recordCount) {
        drawRange(0, recordCount);
        endInstances();
        return;
    }
    drawRange(0, selectedIndex);
    glEnable(GL_POLYGON_OFFSET_FILL); // the selected faces slightly behind their own edges
    glPolygonOffset(1.0f, 1.0f);
    drawRange(selectedIndex, 1);
    glDisable(GL_POLYGON_OFFSET_FILL);
    endInstances();
    drawEdgesInRed(*selectedPrim);
    beginInstances();
    drawRange(selectedIndex + 1, recordCount - selectedIndex - 1);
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
