// glb_writer.cpp - the model as a glTF 2.0 binary file (see glb_writer.h): the plan's one buffer is the
// binary chunk, streamed into its place (mesh_streams.h).
#include "tools/export/glb_writer.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "model/model_fault.h"
#include "model/model_list.h"
#include "picture/file_replace.h"
#include "tools/export/glb_json.h"
#include "tools/export/glb_plan.h"
#include "tools/export/mesh_streams.h"

// Builds everything that precedes the binary data in memory, since the lengths stand at the front,
// then writes it, streams the meshes behind it, pads and commits. One plan feeds both the JSON and
// the streaming, which keeps the stated lengths and the written bytes in step. Numbers are copied
// straight from memory, hence this check.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "glTF's numbers are little-endian, as held in memory");

namespace {

constexpr std::uint32_t GLB_MAGIC = 0x46546C67, GLB_VERSION = 2;         // "glTF"
constexpr std::uint32_t CHUNK_JSON = 0x4E4F534A, CHUNK_BIN = 0x004E4942; // "JSON", "BIN\0"
constexpr std::uint64_t HEADER = 12, CHUNK_HEADER = 8;

std::uint64_t padded(std::uint64_t n) {
    // Rounds up to a multiple of 4: 13 gives 16, and 16 stays 16.
    return (n + 3) & ~std::uint64_t{3};
}

void putWords(std::vector<unsigned char>& out, std::initializer_list<std::uint32_t> words) {
    for (std::uint32_t w : words) {
        unsigned char bytes[4];
        std::memcpy(bytes, &w, 4);
        out.insert(out.end(), bytes, bytes + 4);
    }
}

} // namespace

std::string writeGlb(const std::string& path, const std::string& generator) {
    if (!modelHead) return MODEL_HAS_NO_PRIMITIVES;
    const GlbPlan plan = planGlb();
    std::string json = glbJson(plan, generator);
    // Padded before total is worked out, so json.size() includes the spaces from here on, as the
    // chunk's length must.
    json.append(padded(json.size()) - json.size(), ' ');
    const std::uint64_t binLength = plan.vertexBytes + plan.indexBytes;
    const std::uint64_t total = HEADER + CHUNK_HEADER + json.size() + CHUNK_HEADER + padded(binLength);
    // Tested before the lengths are cast to 32 bits below, and before a file is opened.
    if (total > UINT32_MAX)
        return "the model is too large for a glTF binary file (4 GiB at most): write it as .gltf, whose data "
               "goes in several files";

    std::vector<unsigned char> head;
    putWords(head, {GLB_MAGIC, GLB_VERSION, static_cast<std::uint32_t>(total)});
    putWords(head, {static_cast<std::uint32_t>(json.size()), CHUNK_JSON});
    head.insert(head.end(), json.begin(), json.end());
    putWords(head, {static_cast<std::uint32_t>(padded(binLength)), CHUNK_BIN});
    // head ends with the binary chunk's own header, so its size is where the first position goes.
    const std::uint64_t binStart = head.size();
    const unsigned char zeros[3] = {};

    OutputFile file;
    // The chain stops at the first failure and so never reaches commit; the temporary file is then
    // removed when file goes out of scope.
    const bool written = file.open(path) && file.writeAt(0, head.data(), head.size()) &&
                         streamMeshes(plan, {BufferPlace{&file, binStart}}) &&
                         file.writeAt(binStart + binLength, zeros, padded(binLength) - binLength) &&
                         file.commit();
    return written ? "" : std::strerror(file.error());
}
