// glb_json.cpp - the JSON chunk of a model's glTF binary file (see glb_json.h).
//
// Accessors come in pairs, part by part: 2i the positions of part i, 2i + 1 its indices. Bounds are written
// with 17 significant digits: the text reads back as exactly the single-precision value in the data, which a
// validator compares them with.
#include "tools/export/glb_json.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/color_names.h"
#include "tools/export/glb_plan.h"

namespace {

// Builds the glTF JSON as one string by plain concatenation. glbJson walks the plan's parts,
// colours and buffers through list, which hands each item and its place to a function that returns
// that item's text. No state is kept between calls: the pieces refer to one another only by places
// worked out from the plan, so a change to the order in which accessors, buffer views or materials
// are listed must be matched in primitive and accessors.
constexpr int FLOAT = 5126, UNSIGNED_SHORT = 5123;         // accessor component types
constexpr int ARRAY_BUFFER = 34962, ELEMENT_ARRAY = 34963; // buffer view targets

// The value must be finite, since %g would print an infinity as "inf", which JSON does not allow.
// The longest result at 17 digits is 24 characters (sign, point, digits and an exponent such as
// e-308), so text has room.
std::string number(double v, int digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    return text;
}

std::string vec3(const float v[3]) {
    return "[" + number(v[0], 17) + "," + number(v[1], 17) + "," + number(v[2], 17) + "]";
}

// A JSON string: quotes, and backslashes before quotes and backslashes; control characters dropped.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // The cast matters where char is signed: a UTF-8 byte above 0x7F would be negative there,
        // count as below 0x20 and be dropped.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string materialName(long color) {
    if (const char* name = colorNameOf(color)) return name;
    char hex[16];
    // The mask keeps the number to six digits and %06lX keeps leading zeros, so 0x00FF00 gives
    // "#00FF00".
    std::snprintf(hex, sizeof hex, "#%06lX", color & 0xFFFFFF);
    return hex;
}

std::string material(long color) {
    std::string rgb;
    // Shifts 16, 8 and 0 take red, green and blue in turn. Each leaves a comma behind it for the
    // alpha that follows: 0xFF0000 gives "1,0,0," and then "1".
    for (int shift = 16; shift >= 0; shift -= 8)
        rgb += number(linearColor(static_cast<int>((color >> shift) & 0xFF)), 9) + ",";
    return "{\"name\":" + quoted(materialName(color)) + ",\"pbrMetallicRoughness\":{\"baseColorFactor\":[" +
           rgb + "1],\"metallicFactor\":0,\"roughnessFactor\":1}}";
}

std::string accessors(const GlbPart& part) {
    // Two objects come back joined by a comma, so each part fills two places of the array. The
    // index offset counts from the start of the index view, which itself begins after the buffer's
    // positions.
    return "{\"bufferView\":" + std::to_string(2 * part.buffer) +
           ",\"byteOffset\":" + std::to_string(part.vertexOffset) +
           ",\"componentType\":" + std::to_string(FLOAT) + ",\"count\":" + std::to_string(part.vertexCount) +
           ",\"type\":\"VEC3\",\"min\":" + vec3(part.min) + ",\"max\":" + vec3(part.max) + "}," +
           "{\"bufferView\":" + std::to_string(2 * part.buffer + 1) +
           ",\"byteOffset\":" + std::to_string(part.indexOffset) +
           ",\"componentType\":" + std::to_string(UNSIGNED_SHORT) +
           ",\"count\":" + std::to_string(part.indexCount) + ",\"type\":\"SCALAR\"}";
}

std::string primitive(const GlbPart& part, std::size_t i) {
    // Part 3 reads accessors 6 and 7. The colour's place serves as the material's because glbJson
    // lists the materials in the order of plan.colors.
    return "{\"attributes\":{\"POSITION\":" + std::to_string(2 * i) +
           "},\"indices\":" + std::to_string(2 * i + 1) + ",\"material\":" + std::to_string(part.color) +
           ",\"mode\":4}";
}

// The buffer's two views: its positions, then its indices.
std::string bufferViews(const GlbBuffer& buffer, std::size_t b) {
    const std::string index = std::to_string(b);
    // With 100 positions and 60 triangles the views are 1200 bytes at 0 and 360 bytes at 1200.
    // Only the vertex view has a stride, as glTF allows none on indices.
    return "{\"buffer\":" + index + ",\"byteOffset\":0,\"byteLength\":" + std::to_string(buffer.vertexBytes) +
           ",\"byteStride\":12,\"target\":" + std::to_string(ARRAY_BUFFER) + "}," + "{\"buffer\":" + index +
           ",\"byteOffset\":" + std::to_string(buffer.vertexBytes) +
           ",\"byteLength\":" + std::to_string(buffer.indexBytes) +
           ",\"target\":" + std::to_string(ELEMENT_ARRAY) + "}";
}

// "[a,b,...]" of each item's text.
template <typename Items, typename Text>
std::string list(const Items& items, Text text) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + text(items[i], i);
    return out + "]";
}

} // namespace

double linearColor(int srgbByte) {
    // Byte 10 (0.0392) still takes the straight piece and gives about 0.00304; byte 11 (0.0431) is
    // the first on the power curve.
    const double c = srgbByte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::string uriOfFileName(const std::string& name) {
    std::string uri;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // strchr also finds the terminating zero, so without the test of c a zero byte would pass
        // as unreserved.
        if (std::isalnum(byte) || (c && std::strchr("-._~", c))) {
            uri += c;
        } else {
            char escape[4];
            // Three characters and the terminator fill escape exactly: a space becomes %20. A
            // slash is escaped too, so the name must come without its folder.
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            uri += escape;
        }
    }
    return uri;
}

std::string glbJson(const GlbPlan& plan, const std::string& generator, const std::vector<std::string>& uris) {
    auto buffer = [&uris](const GlbBuffer& b, std::size_t i) {
        // The length leaves out the padding of a binary chunk, which glTF lets run up to 3 bytes
        // past its buffer.
        return "{\"byteLength\":" + std::to_string(b.bytes()) +
               (i < uris.size() ? ",\"uri\":" + quoted(uris[i]) : std::string()) + "}";
    };
    return "{\"asset\":{\"version\":\"2.0\",\"generator\":" + quoted(generator) + "}," +
           "\"scene\":0,\"scenes\":[{\"nodes\":[0]}],\"nodes\":[{\"mesh\":0,\"name\":\"model\"}]," +
           "\"meshes\":[{\"name\":\"model\",\"primitives\":" + list(plan.parts, primitive) + "}]," +
           "\"materials\":" + list(plan.colors, [](long c, std::size_t) { return material(c); }) + "," +
           "\"accessors\":" + list(plan.parts, [](const GlbPart& p, std::size_t) { return accessors(p); }) +
           "," + "\"bufferViews\":" + list(plan.buffers, bufferViews) + "," +
           "\"buffers\":" + list(plan.buffers, buffer) + "}";
}
