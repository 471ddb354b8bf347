// instance_program.cpp - the instanced solids' vertex program (see instance_program.h).
#define GL_GLEXT_PROTOTYPES 1
#include "glview/instance_program.h"

#include <GL/glext.h>

#include <cstdio>
#include <string>

namespace {

// The attributes, each at its location of instance_program.h.
struct Attribute {
    // Goes into the shader text as a layout qualifier, so the linked program has its attributes at
    // these numbers without a glBindAttribLocation call or a lookup after linking.
    GLuint location;
    // The GLSL type and name alone; vertexSource puts the qualifier and "in" before it and the
    // semicolon after it.
    const char* declaration;
};
// The names here are the ones kVertexBody reads, so a renamed entry needs the same change there,
// or the program no longer compiles. The four side normals are packed as twelve floats over three
// vec4: side s starts at float 3 * s, so side 2 takes floats 6 to 8, which are normals1.zw and
// normals2.x, as sideNormal unpacks them.
const Attribute kAttributes[] = {
    {MESH_CIRCLE_VERTEX, "vec4 circleVertex"},
    {MESH_QUAD_VERTEX, "vec4 quadVertex"},
    {INSTANCE_CENTRE, "uvec4 centreBits"}, // doubles as two 32-bit halves, the low one first
    {INSTANCE_RADIUS, "uvec2 radiusBits"},
    {INSTANCE_CIRCLE_HEIGHT_KIND, "vec2 circleHeightKind"},
    {INSTANCE_CIRCLE_RGB, "vec3 circleRgb"},
    {INSTANCE_CORNERS, "vec4 corners01"},
    {INSTANCE_CORNERS + 1, "vec4 corners23"},
    {INSTANCE_NORMALS, "vec4 normals0"},
    {INSTANCE_NORMALS + 1, "vec4 normals1"},
    {INSTANCE_NORMALS + 2, "vec4 normals2"},
    {MESH_RIM_DIRECTION, "uvec4 rimBits"}, // cos t_k and sin t_k of the vertex's rim point, as the centre
    {INSTANCE_QUAD_HEIGHT_KIND, "vec2 quadHeightKind"},
    {INSTANCE_QUAD_RGB, "vec3 quadRgb"},
};

// The program after its attributes. Double-precision sums are marked precise, so that no multiply-add is
// fused and a rim point is the same cx + r * cos t_k as the immediate-mode solid's.
const char* const kVertexBody = R"(
dvec3 centreRadius() {
    return dvec3(packDouble2x32(centreBits.xy), packDouble2x32(centreBits.zw), packDouble2x32(radiusBits));
}

// Choices by comparison rather than by index into an array, which costs a loop per lane on a software
// renderer.
vec2 corner(int i) {
    return i == 0 ? corners01.xy : i == 1 ? corners01.zw : i == 2 ? corners23.xy : corners23.zw;
}

vec2 topCorner(int i) { // the base corner under top corner i: 4 above 0, 5 above 3, 6 above 2, 7 above 1
    return corner(i == 4 ? 0 : 8 - i);
}

vec3 sideNormal(int side) {
    return side == 0 ? normals0.xyz
         : side == 1 ? vec3(normals0.w, normals1.xy)
         : side == 2 ? vec3(normals1.zw, normals2.x)
                     : normals2.yzw;
}

bool circlePoint(float height, out vec3 position, out vec3 normal) {
    bool top = circleVertex.y > 0.5;
    int normalKind = int(circleVertex.z);
    if (height == 0.0 && (top || normalKind != 0)) return false; // flat: the bottom disc alone
    dvec3 circle = centreRadius();
    dvec2 direction = dvec2(packDouble2x32(rimBits.xy), packDouble2x32(rimBits.zw));
    precise dvec2 p = circle.xy + circle.z * direction;
    position = vec3(vec2(p), top ? height : 0.0);
    if (normalKind == 0) {
        normal = vec3(0.0, 0.0, -1.0);
    } else if (normalKind == 1) {
        normal = vec3(0.0, 0.0, 1.0);
    } else {
        precise dvec2 d = p - circle.xy;
        precise double length = sqrt(d.x * d.x + d.y * d.y);
        if (length == 0.0) length = 1.0;
        normal = vec3(vec2(d / length), 0.0);
    }
    return true;
}

bool quadPoint(float height, bool flatQuad, out vec3 position, out vec3 normal) {
    if ((flatQuad ? quadVertex.w : quadVertex.z) < 0.5) return false;
    int c = int(quadVertex.x);
    int face = int(quadVertex.y);
    position = c < 4 ? vec3(corner(c), 0.0) : vec3(topCorner(c), height);
    if (flatQuad || face == 1)
        normal = vec3(0.0, 0.0, 1.0);
    else if (face == 0)
        normal = vec3(0.0, 0.0, -1.0);
    else
        normal = sideNormal(face - 2);
    return true;
}

void main() {
    bool circlePart = circleVertex.w < 0.5;
    int kind = int(circlePart ? circleHeightKind.y : quadHeightKind.y); // 0: the instance lacks the part
    vec3 position, normal;
    bool used = kind != 0 && (circlePart ? circlePoint(circleHeightKind.x, position, normal)
                                         : quadPoint(quadHeightKind.x, kind == 2, position, normal));
    vec3 rgb = circlePart ? circleRgb : quadRgb;
    if (!used) { // all at one point: the triangle has no area and is dropped
        gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
        gl_FrontColor = gl_BackColor = vec4(0.0);
        return;
    }
    gl_Position = gl_ModelViewProjectionMatrix * vec4(position, 1.0);
    float facing = dot(normalize(gl_NormalMatrix * normal), normalize(gl_LightSource[0].position.xyz));
    vec3 ambient = rgb * gl_LightModel.ambient.rgb + rgb * gl_LightSource[0].ambient.rgb;
    vec3 diffuse = rgb * gl_LightSource[0].diffuse.rgb;
    gl_FrontColor = vec4(clamp(ambient + diffuse * max(facing, 0.0), 0.0, 1.0), 1.0);
    gl_BackColor = vec4(clamp(ambient + diffuse * max(-facing, 0.0), 0.0, 1.0), 1.0);
}
)";

// Joins the version line, one input line per entry of kAttributes and the fixed body. The version
// line has to come first in GLSL, and its compatibility profile is what gives the body
// gl_ModelViewProjectionMatrix, gl_LightSource and the other built-ins of the fixed pipeline.
std::string vertexSource() {
    std::string source = "#version 410 compatibility\n";
    for (const Attribute& a : kAttributes)
        source += "layout(location = " + std::to_string(a.location) + ") in " + a.declaration + ";\n";
    return source + kVertexBody;
}

// Shared by compile and link failures and not reset here, so repeated builds that fail print one
// message in the whole run.
bool complainedOnce = false;

// Drops every report after the first, even one with a different cause.
void complain(const char* what, const char* log) {
    if (complainedOnce) return;
    complainedOnce = true;
    std::fprintf(stderr,
                 "prizma: the instanced solids' program %s; the model is drawn from display lists\n%s\n",
                 what, log);
}

// Whether a shader compiled or a program linked (status), the log reported otherwise.
bool succeeded(GLuint object, GLenum status, void (*get)(GLuint, GLenum, GLint*),
               void (*getLog)(GLuint, GLsizei, GLsizei*, GLchar*), const char* failure) {
    // Starts as a failure, so a status query that writes nothing is not taken for success.
    GLint ok = GL_FALSE;
    get(object, status, &ok);
    if (ok == GL_TRUE) return true;
    // Starts empty so that a log query that writes nothing still leaves a string to print; a log
    // longer than the buffer is cut and still terminated.
    char log[2048] = "";
    getLog(object, sizeof log, nullptr, log);
    complain(failure, log);
    return false;
}

} // namespace

// Needs a current context, since it is the context that is asked. The version is tested before the
// profile because the profile mask can be queried only from OpenGL 3.2 on.
bool instanceProgramSupported() {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
    return false; // the program takes a double's low half first
#endif
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    // A string such as "4.6.0" gives 4 and 6. One that begins with words, as OpenGL ES version
    // strings do, yields no numbers and counts as unsupported.
    if (!version || std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
    // 4.1 is refused, 4.2 and 5.0 pass.
    if (major < 4 || (major == 4 && minor < 2)) return false;
    // Stays 0 when the context reports no profile, which the test below accepts as not being core.
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    return (profile & GL_CONTEXT_CORE_PROFILE_BIT) == 0; // the program reads the fixed pipeline's state
}

// Returns a linked program that the caller owns, or 0 after a failure, with nothing left allocated
// and the log handed to complain. A context must be current.
GLuint buildInstanceProgram() {
    const GLuint shader = glCreateShader(GL_VERTEX_SHADER);
    // Held in a named variable because text points into it; glShaderSource copies the characters,
    // so it need not outlive that call.
    const std::string source = vertexSource();
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // glCompileShader returns nothing, so the result has to be asked for from the shader object.
    if (!succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "does not compile")) {
        glDeleteShader(shader);
        return 0;
    }
    // Only a vertex shader is attached: the fixed pipeline still does the fragment stage, from the
    // front and back colours the vertex stage writes.
    const GLuint program = glCreateProgram();
    glAttachShader(program, shader);
    glLinkProgram(program);
    glDeleteShader(shader); // freed with the program
    if (!succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "does not link")) {
        glDeleteProgram(program);
        return 0;
    }
    return program;
}
