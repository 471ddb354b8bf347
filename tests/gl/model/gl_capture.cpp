// gl_capture.cpp - feedback-mode recording of a drawing (see gl_capture.h).
#include "gl_capture.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

// Feedback mode reports what is left after clipping, so a drawing has to fit inside this box; one
// that crosses a side would come back with cut vertices.
constexpr double EXTENT = 10.0; // the view box is [-EXTENT, EXTENT] in x, y and z
constexpr int VIEWPORT = 64;

// One vertex in the order GL_3D_COLOR writes it: window x, y and depth, then red, green, blue and
// alpha, seven floats in all.
struct RawVertex {
    float window[3];
    float color[4];
};

struct RawPrimitive {
    CapturedPrimitive::Kind kind;
    std::vector<RawVertex> vertices;
};

// One feedback run with the three lights pointing along +axes (sign 1) or -axes (sign -1).
std::vector<RawPrimitive> feedbackRun(const std::function<void()>& draw, float sign) {
    static const float channels[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    const float black[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1};
    // Ambient, specular and emitted light are all black, so a colour channel holds just the
    // diffuse term of its one light.
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    for (int axis = 0; axis < 3; ++axis) {
        GLenum light = GL_LIGHT0 + axis;
        float direction[4] = {0, 0, 0, 0}; // w = 0: directional
        direction[axis] = sign;
        // OpenGL transforms the position by the model-view current at this call; captureDrawing
        // has loaded the identity, so the axes are the world's.
        glLightfv(light, GL_POSITION, direction);
        glLightfv(light, GL_DIFFUSE, channels[axis]);
        glLightfv(light, GL_AMBIENT, black);
        glLightfv(light, GL_SPECULAR, black);
        glEnable(light);
    }
    glEnable(GL_LIGHTING);

    // Room for about 45,000 triangles: each takes 23 values, a token, a vertex count and three
    // vertices of seven.
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    // Leaving feedback mode returns the number of values written, or a negative number on
    // overflow; the loop below then reads nothing and the result is empty.
    const int size = glRenderMode(GL_RENDER);
    EXPECT_GE(size, 0) << "feedback buffer overflow";

    std::vector<RawPrimitive> out;
    auto readVertex = [&](int& i) {
        RawVertex v;
        for (int k = 0; k < 3; ++k)
            v.window[k] = buffer[i++];
        for (int k = 0; k < 4; ++k)
            v.color[k] = buffer[i++];
        return v;
    };
    for (int i = 0; i < size;) {
        const int token = static_cast<int>(buffer[i++]);
        RawPrimitive p;
        int count;
        if (token == GL_POLYGON_TOKEN) {
            p.kind = CapturedPrimitive::Triangle;
            count = static_cast<int>(buffer[i++]);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            p.kind = CapturedPrimitive::Line;
            count = 2;
        } else if (token == GL_POINT_TOKEN) {
            p.kind = CapturedPrimitive::Point;
            count = 1;
        } else {
            // The length of an unknown record cannot be told, so reading stops with the primitives
            // found so far.
            ADD_FAILURE() << "unexpected feedback token " << token;
            break;
        }
        for (int k = 0; k < count; ++k)
            p.vertices.push_back(readVertex(i));
        out.push_back(p);
    }
    return out;
}

// Undoes the viewport and glOrtho for x and y: 0 gives -10, 32 gives 0 and 48 gives 5.
double worldFromWindow(float window) {
    return (window / (VIEWPORT / 2.0) - 1.0) * EXTENT;
}

} // namespace

std::vector<CapturedPrimitive> captureDrawing(const std::function<void()>& draw) {
    // This saves lights, materials and the viewport but not the matrices, which go on their own
    // stacks below.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glViewport(0, 0, VIEWPORT, VIEWPORT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-EXTENT, EXTENT, -EXTENT, EXTENT, -EXTENT, EXTENT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // Flat shading would give a whole primitive one colour and lose the normals of its other
    // vertices.
    glShadeModel(GL_SMOOTH);

    // The runs are paired by index below, so draw must emit the same primitives in the same order
    // both times.
    std::vector<RawPrimitive> plus = feedbackRun(draw, 1.0f);
    std::vector<RawPrimitive> minus = feedbackRun(draw, -1.0f);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();

    std::vector<CapturedPrimitive> out;
    EXPECT_EQ(plus.size(), minus.size());
    for (size_t i = 0; i < plus.size() && i < minus.size(); ++i) {
        CapturedPrimitive p{plus[i].kind, {}};
        for (size_t k = 0; k < plus[i].vertices.size(); ++k) {
            const RawVertex& a = plus[i].vertices[k];
            const RawVertex& b = minus[i].vertices[k];
            CapturedVertex v;
            v.pos[0] = worldFromWindow(a.window[0]);
            v.pos[1] = worldFromWindow(a.window[1]);
            v.pos[2] = -(2.0 * a.window[2] - 1.0) * EXTENT; // glOrtho maps z = -EXTENT to depth 1
            // A normal of (0, 0, -1) gives blue 0 in the first run and 1 in the second, so z
            // becomes 0 - 1 = -1.
            for (int c = 0; c < 3; ++c)
                v.normal[c] = double(a.color[c]) - double(b.color[c]);
            p.vertices.push_back(v);
        }
        out.push_back(p);
    }
    return out;
}
